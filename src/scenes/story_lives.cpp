// Main-menu choice 1: the story list over "myroom" (a 4 x 3 grid of story
// buttons, "clear" on the cleared ones, the return button) and the story
// scripts it starts: opening scene, outfit select, the live, closing
// scene, the story's picture "stcg%d" and the progress check.
#include "scenes/story_lives.h"

#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "live/live_outcome.h"
#include "scenes/daily_live.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "scenes/outfit_select.h"
#include "scenes/progress_check.h"
#include "scenes/story_scene.h"
#include "scenes/story_scripts.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"

namespace {

constexpr int RETURN_BUTTON = 10;
constexpr int LIST_MUSIC = 3;
constexpr int GUIDE_FACE = 5;
constexpr const char* NO_STORY_TEXT = "あそべるストーリーはありません*（アイドルランクをあげましょう）";

int cellX(int i) { return 320 * (i % 4); }
int cellY(int i) { return 240 * (i / 4) + 12; }

void addStoryButton(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "stbtn%d", i);
  addImageButton(i, name, cellX(i), cellY(i));
  ButtonTable[i].blinkCount = 3;
  setButtonSound(i, "se_click2");
  if (saveRecord.storyState[i] == 2) {
    draw_png(BACK_BUFFER, "clear", cellX(i) + 210, cellY(i) - 8);
    draw_png(SECOND_SURFACE, "clear", cellX(i) + 210, cellY(i) - 8);
  }
}

// The list; the chosen story, or -1 when the player left it.
int chooseStory() {
  clearButtonTable();
  draw_png(BACK_BUFFER, "myroom", 0, 0);
  draw_png(BACK_BUFFER, "stlive", 751, 540);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  for (int i = 0; i < STORY_COUNT; ++i)
    if (saveRecord.storyState[i] != 0) addStoryButton(i);
  playMusic(LIST_MUSIC, 1);
  // Story 0 has the lowest unlock rank: without it no story is playable.
  if (saveRecord.storyState[0] == 0) {
    revealFromCentre();
    showMessage(GUIDE_FACE, "t34", sjisText(NO_STORY_TEXT), 1);
    return -1;
  }
  addImageButton(RETURN_BUTTON, "retbtn", 1000, 650);
  setButtonSound(RETURN_BUTTON, "se_drop");
  cancelButton = RETURN_BUTTON;
  revealFromCentre();
  int choice = waitButtons();
  return choice >= 0 && choice < STORY_COUNT ? choice : -1;
}

void showLines(const StoryLine* lines, int count) {
  for (int k = 0; k < count; ++k) showMessage(lines[k].face, lines[k].voice, sjisText(lines[k].text), 1);
}

void showStoryPicture(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "stcg%d", i);
  draw_png(BACK_BUFFER, name, 0, 0);
  clearLiveStory(i);  // the last part of its live's outcome
  stopAndPlay("se_star2");
  stripeWipe();
  waitClick();
  stopAndPlay("se_click");
}

}  // namespace

void runStory(int i) {
  const StoryScript& s = storyScripts[i];
  runStoryScene(s.opening);
  saveRecord.selectedCharacter = s.character;
  if (!runOutfitSelect()) return;  // left before the live: stays unlocked
  playLiveOfSong(s.song, i);
  runStoryScene(s.closing);
  showStoryPicture(i);
  showLines(s.epilogue, s.epilogueCount);
  runProgressCheck();
}

void runStoryLives() {
  playViewerEntryVoice();
  int story = chooseStory();
  if (story >= 0) runStory(story);
}

void listStoryLiveTexts(TextList& list) {
  addTexts(list, TextRoom::MessageWindow, GUIDE_FACE, "story list, nothing playable", {NO_STORY_TEXT});
  for (int i = 0; i < STORY_SCRIPT_COUNT; ++i) {
    const StoryScript& s = storyScripts[i];
    const std::string story = "story " + std::to_string(i);
    addStoryScene(list, s.opening, story + " opening");
    addStoryScene(list, s.closing, story + " closing");
    addStoryLines(list, s.epilogue, s.epilogueCount, story + " epilogue");
  }
}

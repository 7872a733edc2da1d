// The story scene form: background and scene picture on surface 0, the
// portrait of the scene, track 5 looping, the centre reveal, then each line
// as a waiting message while the portrait animates on the tick timer.
#include "scenes/story_scene.h"

#include <cstdio>
#include <string>

#include "assets/music.h"
#include "assets/png_image.h"
#include "scenes/hints_portrait.h"
#include "screen/surface_slots.h"
#include "screen/transitions.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"

namespace {

constexpr int STORY_MUSIC = 5;
constexpr int PORTRAIT_X = 512;
constexpr int PORTRAIT_Y = 214;

}  // namespace

void runStoryScene(const StoryScene& scene) {
  char name[32];
  draw_png(BACK_BUFFER, scene.background, 0, 0);
  std::snprintf(name, sizeof name, "tchar%d_%d", scene.scene, scene.variant);
  draw_png(BACK_BUFFER, name, 0, 0);
  std::snprintf(name, sizeof name, "tchar%d", scene.scene);
  loadPortrait(name, PORTRAIT_X, PORTRAIT_Y);
  playMusic(STORY_MUSIC, 1);
  revealFromCentre();
  portraitAnimating = 1;
  for (int i = 0; i < scene.lineCount; ++i) {
    const StoryLine& line = scene.lines[i];
    showMessage(line.face, line.voice, sjisText(line.text), 1);
  }
  releasePortrait();
}

void addStoryLines(TextList& list, const StoryLine* lines, int count, const std::string& where) {
  for (int k = 0; k < count; ++k)
    addTexts(list, TextRoom::MessageWindow, lines[k].face, where + " line " + std::to_string(k + 1),
             {lines[k].text});
}

void addStoryScene(TextList& list, const StoryScene& scene, const std::string& where) {
  addStoryLines(list, scene.lines, scene.lineCount, where);
}

// The scripts of the ten story lives: an opening scene, a live of the
// heroine on a fixed song, a closing scene over the same picture and three
// lines over the story's own picture "stcg%d".
#pragma once

struct StoryLine {
  int face;           // "face%02d"
  const char* voice;  // nullptr for none
  const char* text;   // UTF-8; "*" breaks a line
};

struct StoryScript {
  const char* background;  // drawn first, at (0, 0)
  int scene;               // scene picture "tchar%d_%d" (scene, variant), portrait "tchar%d"
  int variant;
  const StoryLine* opening;
  int openingCount;
  int character;  // who sings the story's live
  int song;       // the song of the story's live
  const StoryLine* closing;  // with the portrait, after the live
  int closingCount;
  const StoryLine* epilogue;  // over the story's picture, without portrait
  int epilogueCount;
};

constexpr int STORY_SCRIPT_COUNT = 10;
extern const StoryScript storyScripts[STORY_SCRIPT_COUNT];  // story i's script

// The scripts of the ten story lives: an opening scene, a live on a fixed
// song and character, a closing scene and three lines over the story's own
// picture "stcg%d".
#pragma once

#include "scenes/story_scene.h"

struct StoryScript {
  StoryScene opening;
  int character;              // who sings the story's live
  int song;                   // the song of the story's live
  StoryScene closing;         // after the live, over the opening's pictures
  const StoryLine* epilogue;  // over the story's picture, without portrait
  int epilogueCount;
};

constexpr int STORY_SCRIPT_COUNT = 10;
extern const StoryScript storyScripts[STORY_SCRIPT_COUNT];  // story i's script

// The story lives: the list of the stories the idol rank has unlocked (a
// "clear" badge on those already played to their end), and each story's
// script: scene, outfit select, live, closing scene and picture.
#pragma once

#include "ui/text_rooms.h"

void runStoryLives();
// Story i's whole script; it counts as cleared once its picture is shown.
void runStory(int i);
// The texts of the story lives: the empty list's message and every line of
// the ten scripts.
void listStoryLiveTexts(TextList& list);

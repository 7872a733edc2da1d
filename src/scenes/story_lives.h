// The story lives: the list of the stories the idol rank has unlocked (a
// "clear" badge on those already played to their end), and each story's
// script: scene, outfit select, live, closing scene and picture.
#pragma once

void runStoryLives();
// Story i's whole script; it counts as cleared once its picture is shown.
void runStory(int i);

// The story scene form that every story uses: a background, the scene picture
// "tchar%d_%d" (scene number, picture variant) over it, the animated portrait
// "tchar%d" at (512, 214), track 5 looping, the centre reveal and the lines
// in the message window, one click each.
#pragma once

#include <cstddef>

#include "ui/text_rooms.h"

struct StoryLine {
  int face;           // "face%02d" of the speaker
  const char* voice;  // voice clip, or nullptr for none
  const char* text;   // UTF-8; "*" breaks a line (at most three lines)
};

struct StoryScene {
  const char* background;  // full-screen picture under the scene
  int scene;               // k of "tchar%d_%d" and of the portrait "tchar%d"
  int variant;             // v of "tchar%d_%d"
  const StoryLine* lines;
  int lineCount;
};

// A scene over a fixed array of lines: storyScene("bg_studio", 0, 1, lines).
template <size_t N>
constexpr StoryScene storyScene(const char* background, int scene, int variant,
                                const StoryLine (&lines)[N]) {
  return StoryScene{background, scene, variant, lines, static_cast<int>(N)};
}

// Plays the scene: draws it on surface 0, reveals it and shows every line
// while the portrait moves. The music stays on track 5 afterwards.
void runStoryScene(const StoryScene& scene);
// Adds the lines (each with its face) to the list of message-window texts.
void addStoryLines(TextList& list, const StoryLine* lines, int count, const std::string& where);
void addStoryScene(TextList& list, const StoryScene& scene, const std::string& where);

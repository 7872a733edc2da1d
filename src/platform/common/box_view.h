// Our own modal boxes, shared by both backends: message boxes (OK; Yes/No
// with a warning icon and No as the default; OK with an information icon)
// and the about box, laid out centred over the window, answered by keys and
// clicks through a small state machine, and drawn into a plat::Surface in
// the look of the menu bar.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

enum class BoxKind { Ok, OkInfo, YesNoWarn, About };

struct BoxButton {
  Rect rect{};
  BoxAnswer answer = BoxAnswer::Ok;
  std::string text;  // Shift-JIS as shown
  int mnemonicAt = -1;
  char mnemonic = 0;
};

struct BoxView {
  BoxKind kind = BoxKind::Ok;
  std::string caption;             // Shift-JIS
  std::vector<std::string> lines;  // the text, wrapped; about: title, version
  Rect frame{};                    // the whole box
  Rect captionBar{};
  Rect closeButton{};
  Rect icon{};  // icon or the about picture
  Rect textArea{};
  std::vector<BoxButton> buttons;
  int focus = 0;     // the focused button (the default one at first)
  int pressed = -1;  // the button held down by the pointer
  bool pressedInside = false;
  bool closePressed = false;
};

BoxKind boxKindOf(BoxStyle style);
// Lays the box out centred over an area of areaWidth x areaHeight. The about
// box takes its caption, texts and picture from aboutBoxContent().
void openBox(BoxView& box, BoxKind kind, const char* textSjis, const char* captionSjis, int areaWidth,
             int areaHeight);

enum class BoxInput { Move, Press, Release, Key };
enum class BoxKey { None, Enter, Escape, Space, Tab, Left, Right, Char };
struct BoxEvent {
  BoxInput input = BoxInput::Key;
  int x = 0, y = 0;
  BoxKey key = BoxKey::None;
  char ch = 0;
};
struct BoxOutcome {
  bool answered = false;
  BoxAnswer answer = BoxAnswer::Ok;
  bool redraw = false;
};
// Enter: the focused (default) button. Escape: OK in an OK box and the
// about box, nothing in the Yes/No box. Y and N answer the Yes/No box.
BoxOutcome boxHandle(BoxView& box, const BoxEvent& e);

void drawBox(Surface& s, const BoxView& box);

// Is (x, y) inside the upright five-pointed star centred at (cx, cy)? For
// the pictures drawn in code (the about fallback, the window icon).
bool pointInStar(float x, float y, float cx, float cy, float outer, float inner);

}  // namespace plat

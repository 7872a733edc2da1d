// The script of the headless twin: one event a line, "MS VERB ARGS", times
// in virtual ms since start, '#' starts a comment. Each line becomes one or
// more primitive events (a click is a move, a press and a release 30 ms
// later). A bad line stops the run with a message naming it.
#include <algorithm>
#include <sstream>

#include "platform/headless/headless_internal.h"

namespace plat::headless {

static constexpr uint32_t kPressMs = 30;  // a whole click or key press lasts this long

// Accepts digits only, with no sign or spaces, and leaves out alone when it fails.
bool parseDecimal(const std::string& s, uint32_t& out, uint64_t max) {
  // Ten digits at most keep v far below the 64-bit limit. Leading zeros count toward the ten.
  if (s.empty() || s.size() > 10) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  // The limit is checked in 64 bits before narrowing, since 4294967296 would become 0 in 32 bits.
  if (v > max) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

std::string cutForMessage(const std::string& text) {
  constexpr size_t kShown = 80;
  if (text.size() <= kShown) return text;
  size_t end = kShown;
  // text[end] is the first byte left out. If it continues a character, the cut goes back to where
  // that character starts: one begun at byte 79 is dropped whole.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;  // whole UTF-8 characters
  return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

// A keyCode of 0 means that no key-down is sent, as for the alt rows, which make only a SysChar.
struct KeyName {
  const char* name;
  int keyCode;
  int charCode;
  MsgKind charKind;
};
// Whole key presses: the key-down code and the character the press makes
// (0: none, as for the arrows).
static const KeyName kKeys[] = {
    {"enter", 13, 13, MsgKind::Char},     {"space", 32, 32, MsgKind::Char},
    {"esc", 27, 27, MsgKind::Char},       {"tab", 9, 9, MsgKind::Char},
    {"backspace", 8, 8, MsgKind::Char},   {"alt+/", 0, '/', MsgKind::SysChar},
    {"alt+?", 0, '?', MsgKind::SysChar},  {"left", KEY_LEFT, 0, MsgKind::Char},
    {"up", KEY_UP, 0, MsgKind::Char},     {"right", KEY_RIGHT, 0, MsgKind::Char},
    {"down", KEY_DOWN, 0, MsgKind::Char},
};

// Appends the primitive events of one script line to the shared list, each stamped with the line's
// time, number and text.
class LineParser {
 public:
  LineParser(uint32_t at, int line, std::string text, std::vector<ScriptEvent>& out)
      : at_(at), line_(line), text_(std::move(text)), out_(out) {}

  // letter is set only for the character of an a to z key.
  void input(uint32_t dt, MsgKind kind, int a, int b, bool letter = false, bool shift = false) {
    ScriptEvent e = base(dt, EventKind::Input);
    e.msg = Msg{kind, a, b};
    e.msg.shift = shift;
    e.letter = letter;
    out_.push_back(e);
  }
  // The reference points into the list and holds only until the next event is added, so fill in
  // the event before calling another method.
  ScriptEvent& pad(uint32_t dt, PadEvent what) {
    ScriptEvent e = base(dt, EventKind::Pad);
    e.pad = what;
    out_.push_back(e);
    return out_.back();
  }
  // A Command becomes a Menu event, while another kind, such as Close, becomes a Posted one.
  void posted(MsgKind kind, int a) {
    ScriptEvent e = base(0, kind == MsgKind::Command ? EventKind::Menu : EventKind::Posted);
    e.msg = Msg{kind, a, 0};
    out_.push_back(e);
  }
  void key(uint32_t dt, Key k, bool down) {
    ScriptEvent e = base(dt, EventKind::KeyState);
    e.key = k;
    e.down = down;
    out_.push_back(e);
  }
  void answer(BoxAnswer a) {
    ScriptEvent e = base(0, EventKind::Answer);
    e.answer = a;
    out_.push_back(e);
  }

 private:
  ScriptEvent base(uint32_t dt, EventKind kind) const {
    ScriptEvent e;
    // Cannot overflow: the line's time is at most 2147483647 and dt at most 30.
    e.at = at_ + dt;
    e.kind = kind;
    e.line = line_;
    e.text = text_;
    return e;
  }
  uint32_t at_;
  int line_;
  std::string text_;
  std::vector<ScriptEvent>& out_;
};

// A press at (x, y): the pointer moves there first, as a real mouse does.
static void press(LineParser& p, bool left, bool release, int x, int y) {
  // The order matters, since these events share one time and the final sort keeps them as they
  // were added.
  p.input(0, MsgKind::MouseMove, x, y);
  p.input(0, left ? MsgKind::LeftDown : MsgKind::RightDown, x, y);
  Key k = left ? Key::LeftButton : Key::RightButton;
  p.key(0, k, true);
  // Letting go changes only the button's state; no message goes with it. Without release the
  // button stays held until an "up" or "rup" line.
  if (release) p.key(kPressMs, k, false);
}

static bool keyPress(LineParser& p, const std::string& name) {
  // "shift+NAME": the key-down says Shift (the letters' characters do not).
  const bool shift = name.rfind("shift+", 0) == 0 && name.size() > 6;
  if (shift) {
    for (const KeyName& k : kKeys)
      if (k.keyCode && name.compare(6, std::string::npos, k.name) == 0) {
        p.input(0, MsgKind::KeyDown, k.keyCode, 0, false, true);
        if (k.charCode) p.input(0, k.charKind, k.charCode, 0);
        return true;
      }
    return false;
  }
  for (const KeyName& k : kKeys) {
    if (name != k.name) continue;
    if (k.keyCode) p.input(0, MsgKind::KeyDown, k.keyCode, 0);
    if (k.charCode) p.input(0, k.charKind, k.charCode, 0);
    // Space is also a key whose held state is tracked, so it goes down now and up 30 ms later.
    if (k.keyCode == 32) {
      p.key(0, Key::Space, true);
      p.key(kPressMs, Key::Space, false);
    }
    return true;
  }
  // What is left must be a single byte; capitals and other signs are then refused.
  if (name.size() != 1) return false;
  char c = name[0];
  if (c >= 'a' && c <= 'z') {
    // "a" gives key-down 65 and then character 97.
    p.input(0, MsgKind::KeyDown, c - 'a' + 'A', 0);  // key codes of letters are upper case
    p.input(0, MsgKind::Char, c, 0, true);
    return true;
  }
  if (c >= '0' && c <= '9') {
    // For digits the key code equals the character: "7" gives 55 for both.
    p.input(0, MsgKind::KeyDown, c, 0);
    p.input(0, MsgKind::Char, c, 0);
    return true;
  }
  return false;
}

// "pad plug|unplug", "pad down|up|press BUTTON", "pad axis AXIS VALUE".
static bool parsePad(LineParser& p, const std::vector<std::string>& w, std::string& why) {
  // w[0] is the time and w[1] the verb, so the word after "pad" is w[2]. A lone "pad" leaves this
  // empty and gets the last message below.
  const std::string what = w.size() > 2 ? w[2] : "";
  // Counts the word after "pad" as well: "pad press a" has 2. The caller has made sure of at least
  // two words, so this cannot wrap.
  const size_t args = w.size() - 2;
  if (what == "plug" || what == "unplug") {
    if (args != 1) {
      why = "'pad " + what + "' takes no more arguments";
      return false;
    }
    p.pad(0, what == "plug" ? PadEvent::Plug : PadEvent::Unplug);
    return true;
  }
  if (what == "down" || what == "up" || what == "press") {
    PadButton b;
    // The count is tested first, which keeps w[3] within the list.
    if (args != 2 || !padButtonNamed(w[3], b)) {
      why = "'pad " + what +
            "' takes a button (a, b, x, y, back, guide, start, leftstick, rightstick, "
            "leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)";
      return false;
    }
    ScriptEvent& e = p.pad(0, PadEvent::Button);
    e.padButton = b;
    e.down = what != "up";
    if (what == "press") {
      // Adding this event may move the list and make e dangle, so e is filled in before and not
      // touched after.
      ScriptEvent& up = p.pad(kPressMs, PadEvent::Button);
      up.padButton = b;
      up.down = false;
    }
    return true;
  }
  if (what == "axis") {
    PadAxis a;
    uint32_t magnitude = 0;
    const std::string v = args == 3 ? w[4] : "";
    const bool negative = !v.empty() && v[0] == '-';
    // The minus is taken off first because parseDecimal knows no sign. The range is uneven, so
    // -32768 passes and 32768 does not; a lone "-" leaves no digits and fails.
    if (args != 3 || !padAxisNamed(w[3], a) ||
        !parseDecimal(negative ? v.substr(1) : v, magnitude, negative ? 32768 : 32767)) {
      why =
          "'pad axis' takes an axis (leftx, lefty, rightx, righty, lefttrigger, righttrigger) and a "
          "value from -32768 to 32767";
      return false;
    }
    ScriptEvent& e = p.pad(0, PadEvent::Axis);
    e.padAxis = a;
    e.value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return true;
  }
  why = "'pad' takes plug, unplug, down, up, press or axis";
  return false;
}

// One verb with its arguments; false with a reason when it is malformed.
static bool parseVerb(LineParser& p, const std::vector<std::string>& w, std::string& why) {
  const std::string& verb = w[1];
  size_t args = w.size() - 2;
  // Must pass before a branch reads w[2] or w[3], which may otherwise not exist.
  auto need = [&](size_t n) {
    if (args == n) return true;
    why = "'" + verb + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  auto coords = [&](int& x, int& y) {
    uint32_t a = 0, b = 0;
    if (!parseDecimal(w[2], a, 65535) || !parseDecimal(w[3], b, 65535)) {
      why = "coordinates must be whole numbers from 0 to 65535";
      return false;
    }
    x = static_cast<int>(a);
    y = static_cast<int>(b);
    return true;
  };
  int x = 0, y = 0;
  if (verb == "move") {
    if (!need(2) || !coords(x, y)) return false;
    p.input(0, MsgKind::MouseMove, x, y);
  } else if (verb == "click" || verb == "down" || verb == "rclick" || verb == "rdown") {
    if (!need(2) || !coords(x, y)) return false;
    // The verb's spelling picks the case: a leading 'r' means the right button, and "click" in it
    // means release. So "rdown" presses the right one and holds it.
    press(p, verb[0] != 'r', verb.find("click") != std::string::npos, x, y);
  } else if (verb == "up" || verb == "rup") {
    if (!need(0)) return false;
    p.key(0, verb == "up" ? Key::LeftButton : Key::RightButton, false);
  } else if (verb == "key") {
    if (!need(1)) return false;
    if (!keyPress(p, w[2])) {
      why = "unknown key '" + cutForMessage(w[2]) + "'";
      return false;
    }
  } else if (verb == "space" || verb == "shift") {
    if (!need(1)) return false;
    if (w[2] != "down" && w[2] != "up") {
      why = "'" + verb + "' takes down or up";
      return false;
    }
    bool down = w[2] == "down";
    if (verb == "space" && down) {  // the press makes its key-down and character once
      p.input(0, MsgKind::KeyDown, 32, 0);
      p.input(0, MsgKind::Char, 32, 0);
    }
    // "shift" changes only the key's state, as does "space up".
    p.key(0, verb == "space" ? Key::Space : Key::Shift, down);
  } else if (verb == "pad") {
    if (!parsePad(p, w, why)) return false;
  } else if (verb == "menu") {
    uint32_t id = 0;
    if (!need(1)) return false;
    if (!parseDecimal(w[2], id, 65535)) {
      why = "menu ID must be a whole number";
      return false;
    }
    p.posted(MsgKind::Command, static_cast<int>(id));
  } else if (verb == "answer") {
    if (!need(1)) return false;
    if (w[2] == "ok")
      p.answer(BoxAnswer::Ok);
    else if (w[2] == "yes")
      p.answer(BoxAnswer::Yes);
    else if (w[2] == "no")
      p.answer(BoxAnswer::No);
    else {
      why = "'answer' takes ok, yes or no";
      return false;
    }
  } else if (verb == "close") {
    if (!need(0)) return false;
    p.posted(MsgKind::Close, 0);
  } else {
    why = "unknown verb '" + cutForMessage(verb) + "'";
    return false;
  }
  return true;
}

// On failure out still holds the events of the lines before the bad one.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  out.clear();
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches the one in an editor.
    ++lineNo;
    // Without a '#', find gives npos and the whole line is kept.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    std::string why;
    uint32_t at = 0;
    if (w.size() < 2)
      why = "expected 'MS VERB ARGS'";
    else if (!parseDecimal(w[0], at, kMaxVirtualMs))
      why = "the time must be a whole number of ms up to 2147483647";
    if (why.empty()) {
      std::string shown = w[1];
      // The text kept with the events has single spaces and lacks the time and the comment.
      for (size_t i = 2; i < w.size(); ++i) shown += " " + w[i];
      LineParser p(at, lineNo, shown, out);
      // The result can be ignored, because each failing path sets why, which is tested next.
      parseVerb(p, w, why);
    }
    if (!why.empty()) {
      std::string stripped = raw;
      // A line ending in CR LF leaves the CR here, which would spoil the message. The words above
      // are free of it, as it counts as white space.
      if (!stripped.empty() && stripped.back() == '\r') stripped.pop_back();
      error = "line " + std::to_string(lineNo) + ": " + why + ": " + cutForMessage(stripped);
      return false;
    }
  }
  // Lines may come in any order, and a release can fall after a later line: "100 click 5 5" lets
  // go at 130, behind "110 move 9 9". A stable sort keeps events of equal time in script order, so
  // a press stays behind its move.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return true;
}

}  // namespace plat::headless

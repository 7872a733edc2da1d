// The input monkey of the headless twin (--monkey SEED): random input from a
// generator of its own, aimed at the buttons of the current button wait more
// often than not, with presses and holds for the live, keys, Shift, box
// answers and the menu commands it was allowed. Each action is one script
// line, logged as "monkey LINE", so the same run replays from a script. Also
// here: the buttons and heap lines of a monkey run, its leak check at the
// end (sanitizer build), and the hang check (the time the game waits for
// the player not counted).
#include <malloc.h>

#include <algorithm>
#include <cstdint>

#include "platform/headless/headless_internal.h"

#if defined(__SANITIZE_ADDRESS__)
#define SORABENI_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SORABENI_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef SORABENI_HEAP_FROM_SANITIZER
// The sanitizer's own count of the bytes the program holds (its allocator
// replaces malloc, so mallinfo would not see them), and its leak check,
// which a run ended by _exit would otherwise never reach.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();
#endif

namespace plat::headless {

static constexpr uint32_t kFirstTurnMs = 500;
static constexpr int kPictureW = 1280, kPictureH = 720;

// splitmix64: the monkey's draws never touch the game's own generator.
static uint64_t draw() {
  uint64_t z = (hs.monkeyState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
static int below(int n) { return n <= 1 ? 0 : static_cast<int>(draw() % static_cast<uint64_t>(n)); }
static int between(int lo, int hi) { return lo + below(hi - lo + 1); }

static std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Somewhere on the picture (in full screen, mostly on it, sometimes on the bars).
static std::string anywhere() {
  if (below(10) == 0) return point(below(hs.clientW), below(hs.clientH));
  int x0 = (hs.clientW - kPictureW) / 2, y0 = (hs.clientH - kPictureH) / 2;
  return point(x0 + below(kPictureW), y0 + below(kPictureH));
}

// The button nearest the middle of the picture: a carousel's chosen card.
static int middleButton() {
  int cx = hs.clientW / 2, cy = hs.clientH / 2, best = 0;
  int64_t bestDistance = INT64_MAX;
  for (size_t i = 0; i < hs.buttons.size(); ++i) {
    const Rect& r = hs.buttons[i];
    int64_t dx = (r.left + r.right) / 2 - cx, dy = (r.top + r.bottom) / 2 - cy;
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// A button to aim at. On a screen with a way back: that way seldom while the
// screen is fresh, more often the longer the same screen keeps coming back
// (a list whose entries lead back to it), and the middle button (a
// carousel's chosen card) often. Else any: so a run keeps going forward into
// lives and scenes and still finds its way out of each.
static int aimedButton() {
  int n = static_cast<int>(hs.buttons.size());
  if (hs.cancelButton >= 0 && n > 1) {
    int backPercent = std::min(60, 5 + 8 * hs.sameButtonWaits);
    if (below(100) < backPercent) return hs.cancelButton;
    if (below(10) < 3) return middleButton();
  }
  for (;;) {
    int b = below(n);
    if (b != hs.cancelButton || n == 1) return b;
  }
}

// A point of the aimed button's part inside the client area (a carousel
// keeps cards beyond the edges), or anywhere when it has none.
static std::string onAButton() {
  const Rect& b = hs.buttons[static_cast<size_t>(aimedButton())];
  Rect r{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, hs.clientW),
         std::min(b.bottom, hs.clientH)};
  if (r.right <= r.left || r.bottom <= r.top) return anywhere();
  return point(between(r.left, r.right - 1), between(r.top, r.bottom - 1));
}

static std::string aKey() {
  static const char* const kNames[] = {"enter", "space", "esc", "tab", "backspace", "alt+/"};
  int n = below(16);
  if (n < 6) return kNames[n];
  if (n < 12) return std::string(1, static_cast<char>('a' + below(26)));
  return std::string(1, static_cast<char>('0' + below(10)));
}

static std::string aMenuCommand() {
  std::vector<int> offered;
  for (int id : hs.opt.monkeyMenu)
    for (const MenuEntry& item : hs.menu)
      if (item.id == id && item.enabled) offered.push_back(id);
  if (offered.empty()) return "";
  return "menu " + std::to_string(offered[static_cast<size_t>(below(static_cast<int>(offered.size())))]);
}

// One action: a script verb with its arguments.
static std::string chooseAction() {
  if (hs.monkeyHolding && below(3) != 0) {
    hs.monkeyHolding = false;
    return "up";
  }
  if (hs.monkeySpaceHeld && below(3) != 0) {
    hs.monkeySpaceHeld = false;
    return "space up";
  }
  int roll = below(1000);
  if (roll < 10) {
    std::string command = aMenuCommand();
    if (!command.empty()) return command;
  }
  if (roll < 25 && hs.answers.size() < 2) return below(2) ? "answer yes" : "answer no";
  if (roll < 45) return hs.keys[static_cast<int>(Key::Shift)] ? "shift up" : "shift down";
  if (!hs.buttons.empty()) {
    if (roll < 680) return "click " + onAButton();
    if (roll < 780) return "move " + onAButton();
    if (roll < 790) return "rclick " + anywhere();
    if (roll < 900) return "click " + anywhere();
    if (roll < 960) return "key " + aKey();
    return "move " + anywhere();
  }
  if (roll < 350) return "click " + anywhere();
  if (roll < 500 && !hs.monkeyHolding) {
    hs.monkeyHolding = true;
    return "down " + anywhere();
  }
  if (roll < 600 && !hs.monkeySpaceHeld) {
    hs.monkeySpaceHeld = true;
    return "space down";
  }
  if (roll < 750) return "key " + aKey();
  if (roll < 830) return "rclick " + anywhere();
  return "move " + anywhere();
}

// Mostly quick turns, sometimes a pause long enough for a timed wait to end.
// Never 30 ms, the length of a click, so no two lines share a moment.
static uint32_t pause() {
  int kind = below(20);
  if (kind == 0) return static_cast<uint32_t>(between(2000, 6000));
  if (kind < 5) return static_cast<uint32_t>(between(600, 2000));
  return static_cast<uint32_t>(between(40, 600));
}

// Merges events into those still to come, in time order, after any already
// there at the same moment.
static void schedule(std::vector<ScriptEvent>& more) {
  hs.script.insert(hs.script.end(), more.begin(), more.end());
  std::stable_sort(hs.script.begin() + static_cast<std::ptrdiff_t>(hs.nextEvent), hs.script.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
}

static void scheduleTurn(uint32_t at) {
  if (at > hs.closingMs) return;
  ScriptEvent turn;
  turn.at = at;
  turn.kind = EventKind::Monkey;
  turn.text = "monkey";
  std::vector<ScriptEvent> one{turn};
  schedule(one);
}

void monkeyStart() {
  hs.monkeyState = 0x5EED0000ull ^ hs.opt.monkeySeed;
  scheduleTurn(kFirstTurnMs);
}

void monkeyTurn() {
  // Events already admitted are of no more use: a long run keeps a short list.
  hs.script.erase(hs.script.begin(), hs.script.begin() + static_cast<std::ptrdiff_t>(hs.nextEvent));
  hs.nextEvent = 0;
  uint32_t now = relNow();
  std::string action = chooseAction();
  std::vector<ScriptEvent> events;
  std::string error;
  if (parseScript(std::to_string(now) + " " + action + "\n", events, error)) {
    writeLogLine("monkey " + action);
    schedule(events);
  }
  scheduleTurn(now + pause());
}

static uint64_t heapInUse() {
#ifdef SORABENI_HEAP_FROM_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

void monkeyLeakCheck() {
#ifdef SORABENI_HEAP_FROM_SANITIZER
  if (hs.opt.monkey) __lsan_do_recoverable_leak_check();  // reports only with detect_leaks=1
#endif
}

void countForHang(uint32_t fromTick, uint32_t toTick) {
  if (hs.playerWaitSince != hs.lastPresentMs) {  // presented since: count afresh
    hs.playerWaitSince = hs.lastPresentMs;
    hs.playerWaitMs = 0;
  }
  if (hs.waitingForPlayer) hs.playerWaitMs += toTick - fromTick;
}

// A frame loop, a transition or a handler that goes on presenting nothing.
void checkForHang() {
  if (hs.opt.hangAfterMs == 0 || !hs.windowShown) return;
  if (relNow() - hs.lastPresentMs - hs.playerWaitMs > hs.opt.hangAfterMs)
    abortRun("hang: nothing was presented for " + std::to_string(hs.opt.hangAfterMs) +
             " ms outside a wait");
}

}  // namespace plat::headless

namespace plat {

using namespace headless;

static bool sameRects(const std::vector<Rect>& a, const Rect* b, int count) {
  if (a.size() != static_cast<size_t>(count)) return false;
  for (int i = 0; i < count; ++i) {
    const Rect& r = a[static_cast<size_t>(i)];
    if (r.left != b[i].left || r.top != b[i].top || r.right != b[i].right || r.bottom != b[i].bottom)
      return false;
  }
  return true;
}

void noteWaitingForPlayer(bool waiting) { hs.waitingForPlayer = waiting; }

void noteFocus(int button) {
  if (button == hs.focus) return;
  hs.focus = button;
  writeLogLine(button < 0 ? std::string("focus none") : "focus " + std::to_string(button));
}

void noteButtons(const Rect* rects, int count, int cancel) {
  hs.focus = -1;
  if (!rects || count <= 0) {
    hs.buttons.clear();  // the wait is over
    hs.cancelButton = -1;
    return;
  }
  hs.sameButtonWaits = sameRects(hs.lastButtons, rects, count) ? hs.sameButtonWaits + 1 : 0;
  hs.buttons.assign(rects, rects + count);
  hs.lastButtons = hs.buttons;
  hs.cancelButton = cancel >= 0 && cancel < count ? cancel : -1;
  if (!hs.opt.monkey || hs.buttons.empty()) return;
  std::string line = "buttons";
  for (size_t i = 0; i < hs.buttons.size(); ++i) {
    const Rect& r = hs.buttons[i];
    line += (i ? ", " : " ") + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
            std::to_string(r.right) + " " + std::to_string(r.bottom);
  }
  if (hs.cancelButton >= 0) line += "; cancel " + std::to_string(hs.cancelButton);
  writeLogLine(line);
  writeLogLine("heap " + std::to_string(heapInUse()));
}

}  // namespace plat

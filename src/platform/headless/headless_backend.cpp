// Headless backend core: virtual time, scripted input and message retrieval.
// `now` moves only when the game waits: a blocking retrieval jumps to the
// next script event or timer, a non-blocking one to its caller's deadline,
// delayMs adds its ms. tickMs() never moves it, so a run is exact and
// reproducible, and a minute of play costs a few hundred dispatches.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/common/event_log_sink.h"
#include "platform/common/files.h"
#include "platform/common/key_latch.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

State hs;

static constexpr int kFruitlessPeekLimit = 1000;      // then the clock moves 1 ms
static constexpr uint64_t kBusyTickReads = 10000000;  // tickMs() reads without a wait
static constexpr uint32_t kShutdownGraceMs = 60000;   // after the closing time
static constexpr uint32_t kDefaultRunAfterScriptMs = 60000;

uint32_t relNow() { return hs.now - hs.start; }

void writeLogLine(const std::string& line) {
  std::string full = std::to_string(relNow()) + " " + line;
  if (hs.opt.logToMemory) {
    hs.logLines.push_back(full);
    return;
  }
  FILE* f = hs.log ? hs.log : stdout;
  bool written = fputs(full.c_str(), f) >= 0 && fputc('\n', f) != EOF;
  written = fflush(f) == 0 && written;  // a crashing run still leaves its log behind
  if (!written && !hs.logFailed) {
    hs.logFailed = true;
    outputFailed(hs.log ? "the log '" + hs.opt.logPath + "'"
                        : std::string("the log to standard output"));
  }
}

void outputFailed(const std::string& what) {
  fprintf(stderr, "sorabeni-headless: cannot write %s\n", what.c_str());
  hs.outputFailed = true;
}

[[noreturn]] void abortRun(const std::string& why) {
  fprintf(stderr, "sorabeni-headless: %s at %u ms\n", why.c_str(), relNow());
  takeShotsAtExit();
  if (hs.log) fflush(hs.log);
  fflush(stdout);
  withholdFinish();
  closeEachFinish();
  _exit(3);
}

// The moment the window is closed: --until, else a while after the script.
static uint32_t closingTime() { return hs.closingMs; }

// Input reaches the game only over the client area of an existing window;
// the shown menu strip takes the pointer over its own rows.
static bool inputReachesGame(const ScriptEvent& e, const char*& why) {
  if (!hs.windowExists) {
    why = "no window";
    return false;
  }
  const Msg& m = e.msg;
  bool pointer =
      m.kind == MsgKind::MouseMove || m.kind == MsgKind::LeftDown || m.kind == MsgKind::RightDown;
  if (!pointer) return true;
  if (m.a >= hs.clientW || m.b >= hs.clientH) {
    why = "outside the client area";
    return false;
  }
  if (hs.fullScreen && hs.stripVisible && m.b < menuBarHeight()) {
    why = "menu strip";
    return false;
  }
  return true;
}

static void dropped(const ScriptEvent& e, const char* why) {
  writeLogLine("dropped " + e.text + " (" + why + ")");
}

static bool menuItemEnabled(int id, const char*& why) {
  for (const MenuEntry& item : hs.menu)
    if (item.id == id) {
      why = "grey";
      return item.enabled;
    }
  why = "not in the menu";
  return false;
}

// The script's pad: the twin has no menu bar to open, so Start is logged as
// dropped; anything but a plug with no pad plugged in is dropped too.
static void admitPad(const ScriptEvent& e) {
  if (!hs.windowExists) {
    dropped(e, "no window");
    return;
  }
  if (e.pad == PadEvent::Plug) {
    hs.padPlugged = true;
    return;
  }
  if (!hs.padPlugged) {
    dropped(e, "no pad");
    return;
  }
  switch (e.pad) {
    case PadEvent::Unplug:
      hs.padPlugged = false;
      hs.pad.release();
      return;
    case PadEvent::Button:
      if (hs.pad.button(e.padButton, e.down, hs.now, hs.queue)) dropped(e, "no menu bar in the twin");
      return;
    case PadEvent::Axis: hs.pad.axis(e.padAxis, e.value, hs.now, hs.queue); return;
    case PadEvent::Plug: return;
  }
}

static void admitOne(const ScriptEvent& e) {
  const char* why = "";
  switch (e.kind) {
    case EventKind::Input: {
      // Drop a whole line once (a click is several events): log its first part only.
      if (!inputReachesGame(e, why)) {
        if (e.msg.kind != MsgKind::LeftDown && e.msg.kind != MsgKind::RightDown) dropped(e, why);
        return;
      }
      Msg m = e.msg;
      const bool shiftHeld = hs.keys[static_cast<int>(Key::Shift)];
      if (e.letter && shiftHeld) m.a = m.a - 'a' + 'A';
      if (m.kind == MsgKind::LeftDown || m.kind == MsgKind::RightDown || m.kind == MsgKind::KeyDown)
        m.shift = m.shift || shiftHeld;
      hs.queue.postInput(m);
      return;
    }
    case EventKind::Menu:
      if (!hs.windowExists) {
        dropped(e, "no window");
        return;
      }
      if (!menuItemEnabled(e.msg.a, why)) {
        dropped(e, why);
        return;
      }
      hs.queue.post(e.msg);
      return;
    case EventKind::Posted:
      if (!hs.windowExists) {
        dropped(e, "no window");
        return;
      }
      hs.queue.post(e.msg);
      return;
    case EventKind::KeyState: {
      bool& held = hs.keys[static_cast<int>(e.key)];
      if (e.down && !held)
        latchKeyDown(e.key, hs.start + e.at);  // a second "down" of a held key is no press
      held = e.down;
      return;
    }
    case EventKind::Answer: hs.answers.push_back(e.answer); return;
    case EventKind::Monkey: return;  // taken by admit()
    case EventKind::Pad: admitPad(e); return;
  }
}

// SIGTERM or SIGINT from outside: the window is asked to close, as the real
// window is, at the next moment the run looks at its input.
static volatile sig_atomic_t closeSignal = 0;
static bool closeSignalTaken = false;

static void onCloseSignal(int sig) { closeSignal = sig; }

static void takeCloseSignal() {
  if (closeSignal == 0 || closeSignalTaken || !hs.windowExists) return;
  closeSignalTaken = true;
  writeLogLine(std::string("close (") + (closeSignal == SIGINT ? "SIGINT" : "SIGTERM") + ")");
  hs.queue.post(Msg{MsgKind::Close, 0, 0});
}

void admit() {
  takeCloseSignal();
  uint32_t rel = relNow();
  while (hs.nextEvent < hs.script.size() && hs.script[hs.nextEvent].at <= rel) {
    if (hs.script[hs.nextEvent].kind == EventKind::Monkey) {
      ++hs.nextEvent;
      monkeyTurn();  // adds the action's events, due now, and the next turn
      continue;
    }
    admitOne(hs.script[hs.nextEvent++]);
  }
}

// Moves `now` to `tick` in steps, one for each script event (and each
// moment of the close sweep) on the way, so that every event is admitted
// (and logged) at its own moment.
static void stepTo(uint32_t tick) {
  uint32_t from = hs.now;
  takeShotsBefore(tick - hs.start);
  hs.now = tick;
  hs.tickReads = 0;
  hs.fruitlessPeeks = 0;
  headlessAudioAdvance(from, tick);
  if (uint64_t{relNow()} > uint64_t{closingTime()} + kShutdownGraceMs)
    abortRun("the game did not shut down after the window was closed");
  countForHang(from, tick);
  checkForHang();
  admit();
  closeEachDue();
}

void advanceTo(uint32_t tick) {
  while (tickBefore(hs.now, tick)) {
    uint32_t step = tick, rel = 0;
    if (hs.nextEvent < hs.script.size()) {
      uint32_t at = hs.start + hs.script[hs.nextEvent].at;
      if (tickBefore(at, step)) step = at;
    }
    if (nextCloseMoment(rel) && tickBefore(hs.start + rel, step)) step = hs.start + rel;
    stepTo(step);
  }
}

// The next moment something happens by itself: a script event or a timer.
static bool nextEventTick(uint32_t& tick) {
  bool any = false;
  if (hs.nextEvent < hs.script.size()) {
    tick = hs.start + hs.script[hs.nextEvent].at;
    any = true;
  }
  uint32_t due = 0;
  if (hs.queue.nextDueTime(hs.now, due) && (!any || tickBefore(due, tick))) {
    tick = due;
    any = true;
  }
  if (hs.pad.nextRepeat(due) && (!any || tickBefore(due, tick))) {
    tick = tickReached(hs.now, due) ? hs.now : due;
    any = true;
  }
  return any;
}

static bool take(Msg& m, bool mainOnly) {
  admit();
  hs.pad.repeat(hs.now, hs.queue);
  if (!hs.windowExists) hs.queue.validate();
  if (!hs.queue.take(m, hs.now, mainOnly)) return false;
  hs.tickReads = 0;
  hs.fruitlessPeeks = 0;
  return true;
}

static void appendClosingEvent() {
  ScriptEvent close;
  close.at = closingTime();
  close.kind = EventKind::Posted;
  close.msg = Msg{MsgKind::Close, 0, 0};
  close.text = "close";
  hs.script.push_back(close);  // the script is ordered; the closing time is not before its end
}

}  // namespace plat::headless

namespace plat {

using namespace headless;

bool headlessAppendScript(const std::string& text, std::string& error) {
  std::vector<ScriptEvent> more;
  if (!parseScript(text, more, error)) return false;
  for (const ScriptEvent& e : more)
    if (e.at < relNow()) {
      error = "line " + std::to_string(e.line) + ": before now";
      return false;
    }
  hs.script.insert(hs.script.end(), more.begin(), more.end());
  std::stable_sort(hs.script.begin() + static_cast<std::ptrdiff_t>(hs.nextEvent), hs.script.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return true;
}

bool headlessStart(const HeadlessOptions& options, std::string& error) {
  std::vector<ScriptEvent> script;
  if (!parseScript(options.scriptText, script, error)) {
    if (!options.scriptPath.empty()) error = options.scriptPath + ": " + error;
    return false;
  }
  if (hs.log) fclose(hs.log);
  hs = State{};
  clearKeyLatches();
  hs.opt = options;
  hs.start = hs.now = options.startTick;
  hs.script = std::move(script);
  if (options.hasUntil) {
    // Events after the closing time never happen.
    while (!hs.script.empty() && hs.script.back().at > options.untilMs) hs.script.pop_back();
  }
  uint32_t last = hs.script.empty() ? 0 : hs.script.back().at;
  hs.closingMs = options.hasUntil ? options.untilMs
                 : options.monkey ? kMaxVirtualMs
                                  : std::min(last + kDefaultRunAfterScriptMs, kMaxVirtualMs);
  appendClosingEvent();
  if (options.monkey) monkeyStart();
  hs.shotTaken.assign(options.shots.size(), false);
  hs.pictureKept = options.keepPicture || !options.shots.empty();
  resetWindow();
  if (!options.logPath.empty() && !options.logToMemory) {
    hs.log = fopen(options.logPath.c_str(), "w");
    if (!hs.log) {
      error = "cannot write the log '" + options.logPath + "'";
      return false;
    }
  }
  setEventLogSink(writeLogLine);
  return true;
}

bool headlessEnterFolders(const HeadlessOptions& options, std::string& error) {
  if (chdir(options.dataDir.c_str()) != 0) {
    error = "the data folder '" + options.dataDir + "' does not exist";
    return false;
  }
  if (!makeDirectories(options.homeDir)) {
    error = "cannot create the home folder '" + options.homeDir + "'";
    return false;
  }
  setAppDataFolderOverride(options.homeDir);
  setInstanceLockPath(joinPath(options.homeDir, "sorabeni.lock"));
  return withholdPrepare(options, error) && closeEachPrepare(options, error);
}

void headlessCloseOnSignals() {
  struct sigaction sa {};
  sa.sa_handler = onCloseSignal;
  sa.sa_flags = SA_RESETHAND;  // a second signal ends the run at once
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGINT}) sigaction(sig, &sa, nullptr);
}

uint32_t headlessNow() { return relNow(); }
const std::vector<std::string>& headlessLogLines() { return hs.logLines; }

void setWindowProc(WindowProc proc) { hs.proc = proc; }

void dispatchMessage(const Msg& m) {
  if (hs.proc) hs.proc(m);
}

bool peekMessage(Msg& m, bool mainWindowOnly, uint32_t idleUntil) {
  if (take(m, mainWindowOnly)) return true;
  if (tickBefore(hs.now, idleUntil)) {
    uint32_t target = idleUntil, next = 0;
    if (nextEventTick(next) && tickBefore(next, target)) target = next;
    advanceTo(target);
    if (take(m, mainWindowOnly)) return true;
  }
  if (++hs.fruitlessPeeks >= kFruitlessPeekLimit) {
    // A loop that polls without a deadline still moves, deterministically.
    writeLogLine("poll without deadline: +1 ms");
    advanceTo(hs.now + 1);
  }
  return false;
}

bool getMessage(Msg& m) {
  for (;;) {
    if (take(m, false)) return m.kind != MsgKind::Quit;
    uint32_t next = 0;
    if (nextEventTick(next)) {
      advanceTo(tickReached(hs.now, next) ? hs.now + 1 : next);
      continue;
    }
    // Nothing will ever happen: close the window, so the game shuts down normally.
    if (hs.closeForEndPosted || !hs.windowExists) abortRun("nothing left to wait for");
    writeLogLine("script end");
    hs.closeForEndPosted = true;
    hs.queue.post(Msg{MsgKind::Close, 0, 0});
  }
}

void postQuit(int code) { hs.queue.postQuit(code); }
void postCommand(int id) { hs.queue.postCommand(id); }
void setTimer(int id, uint32_t periodMs) { hs.queue.setTimer(id, periodMs, hs.now); }
void killTimer(int id) { hs.queue.killTimer(id); }

uint32_t tickMs() {
  if (++hs.tickReads >= kBusyTickReads) abortRun("busy wait without yielding");
  return hs.now;
}

void delayMs(uint32_t ms) { advanceTo(hs.now + ms); }

bool isKeyDown(Key k) {
  admit();
  if (k == Key::PadHit) return hs.padPlugged && hs.pad.hitHeld();
  return hs.keys[static_cast<int>(k)];
}

bool takeKeyPress(Key k, uint32_t* downTick) {
  admit();
  return takeLatchedPress(k, downTick);
}

// Civil date of a day count since 1970-01-01.
static void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

DateTime localDateTime() {
  int64_t ms = hs.opt.clockBaseMs + relNow();
  int64_t days = ms / 86400000, inDay = ms % 86400000;
  int y = 0;
  unsigned mo = 0, d = 0;
  civilFromDays(days, y, mo, d);
  DateTime t;
  t.year = static_cast<uint16_t>(y);
  t.month = static_cast<uint16_t>(mo);
  t.dayOfWeek = static_cast<uint16_t>((days + 4) % 7);  // 1970-01-01 was a Thursday
  t.day = static_cast<uint16_t>(d);
  t.hour = static_cast<uint16_t>(inDay / 3600000);
  t.minute = static_cast<uint16_t>(inDay / 60000 % 60);
  t.second = static_cast<uint16_t>(inDay / 1000 % 60);
  t.ms = static_cast<uint16_t>(inDay % 1000);
  return t;
}

uint32_t wallClockSeconds() { return static_cast<uint32_t>((hs.opt.clockBaseMs + relNow()) / 1000); }

[[noreturn]] void exitProcess(int code) {
  writeLogLine("exit " + std::to_string(code));
  monkeyLeakCheck();
  takeShotsAtExit();
  if (!headlessAudioFinish()) hs.outputFailed = true;
  if (hs.outputFailed) code = 3;  // the run's results are not all there
  if (hs.log) fflush(hs.log);
  fflush(stdout);
  fflush(stderr);
  withholdFinish();
  closeEachFinish();
  _exit(code);
}

}  // namespace plat

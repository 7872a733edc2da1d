// State shared by the files of the headless backend: the virtual clock, the
// parsed script, the queue, the window and menu model, the input state and
// the log. One global record, reset by headlessStart().
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/common/message_queue.h"
#include "platform/common/pad_input.h"
#include "platform/common/present_mirror.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "platform/platform.h"
#include "platform/twin_calls.h"

namespace plat::headless {

// One primitive script event; a script line may expand into several
// (a click is a move, a press, and the release 30 ms later).
// Monkey: the moment the input monkey acts next (see headless_monkey.cpp).
// Pad: a pad plugged, unplugged, a button or an axis (see `pad`).
enum class EventKind { Input, Posted, Menu, KeyState, Answer, Monkey, Pad };
enum class PadEvent { Plug, Unplug, Button, Axis };
struct ScriptEvent {
  uint32_t at = 0;  // virtual ms since start
  EventKind kind = EventKind::Input;
  Msg msg;                             // Input, Posted, Menu (a = command id)
  Key key = Key::Space;                // KeyState
  bool down = false;                   // KeyState
  BoxAnswer answer = BoxAnswer::Ok;    // Answer
  bool letter = false;                 // Input Char of a letter key: upper case while Shift is held
  PadEvent pad = PadEvent::Plug;       // Pad
  PadButton padButton = PadButton::A;  // Pad Button (down: `down`)
  PadAxis padAxis = PadAxis::LeftX;    // Pad Axis
  int value = 0;                       // Pad Axis
  int line = 0;                        // script line, for messages
  std::string text;                    // the verb and its arguments, for the "dropped" log
};

// Parses the whole script; the events come back ordered by time (stable).
// A non-negative decimal number no larger than max, and nothing else.
bool parseDecimal(const std::string& s, uint32_t& out, uint64_t max = 0xFFFFFFFFull);
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

struct MenuEntry {
  int id = 0;
  bool enabled = true;
  bool checked = false;
};

struct State {
  HeadlessOptions opt;
  uint32_t start = 0;      // tick at virtual time 0
  uint32_t now = 0;        // the tick count
  uint32_t closingMs = 0;  // virtual time at which the window is closed
  MessageQueue queue;
  std::vector<ScriptEvent> script;
  size_t nextEvent = 0;
  std::deque<BoxAnswer> answers;
  bool keys[5] = {false, false, false, false, false};  // by Key; PadHit unused (the pad says)
  bool padPlugged = false;
  PadInput pad;    // the one pad of the script
  int focus = -1;  // the focus last logged in this button wait
  WindowProc proc = nullptr;
  bool windowExists = false;
  bool windowShown = false;
  bool fullScreen = false;
  bool stripVisible = false;
  int clientW = 1280, clientH = 720;
  Surface picture;
  bool pictureKept = false;     // presents and fills reach `picture` (a shot or a reader wants it)
  PresentMirror presentMirror;  // what `picture` holds of the last picture presented whole
  std::vector<MenuEntry> menu;
  std::vector<bool> shotTaken;
  uint64_t tickReads = 0;  // tickMs() calls since time last moved or a message came
  int fruitlessPeeks = 0;  // empty peeks at the current `now`
  bool closeForEndPosted = false;
  FILE* log = nullptr;
  bool logFailed = false;     // a log line could not be written (told once)
  bool outputFailed = false;  // a file the run was asked to write was not: exit code 3
  std::vector<std::string> logLines;
  std::vector<Rect> buttons;      // the buttons of the current button wait, client coordinates
  int cancelButton = -1;          // the one of them a right-click chooses; -1 none
  std::vector<Rect> lastButtons;  // those of the last button wait, kept after it
  int sameButtonWaits = 0;        // button waits in a row with the same buttons
  uint32_t lastPresentMs = 0;     // virtual time of the last present or fill
  bool waitingForPlayer = false;  // inside a retrieval of a wait for the player
  uint32_t playerWaitMs = 0;      // of the time since lastPresentMs, what passed so
  uint32_t playerWaitSince = 0;   // (the lastPresentMs it counts from)
  uint64_t monkeyState = 0;       // the input monkey's own generator (never the game's)
  bool monkeyHolding = false;     // the monkey holds the left button
  bool monkeySpaceHeld = false;
};
extern State hs;

uint32_t relNow();                           // virtual ms since start
void admit();                                // script events due at `now` into their queues
void advanceTo(uint32_t tick);               // moves `now` forward: audio, shots, script
void writeLogLine(const std::string& line);  // "MS line"
void takeShotsBefore(uint32_t untilRel);     // shots of the moments before untilRel
void takeShotsAtExit();                      // shots up to now; the rest are reported
void resetWindow();
[[noreturn]] void abortRun(const std::string& why);  // stderr, exit code 3
// "cannot write WHAT" on stderr; the run then ends with exit code 3.
void outputFailed(const std::string& what);
// The input monkey (--monkey): its first turn, and a turn when its event comes.
void monkeyStart();
void monkeyTurn();
void monkeyLeakCheck();  // at the end of a monkey run, in the sanitizer build
// --hang-after: stops the run when nothing was presented for that long,
// the time the game waited for the player not counted. Each step of the
// clock is told first.
void countForHang(uint32_t fromTick, uint32_t toTick);
void checkForHang();
// The withheld entries (headless_withhold.cpp): set up as the folders are
// entered; at the end the parent waits for its forks and writes their ends.
bool withholdPrepare(const HeadlessOptions& options, std::string& error);
void withholdFinish();
// Forked runs (headless_forks.cpp): the home reached through a descriptor
// (set up once), and a fork into a folder of its own: true in the child,
// which has its log, stderr and home there; the parent lets at most `jobs`
// children run at once and at the end waits for them and writes their ends.
bool forksPrepare(const HeadlessOptions& options, std::string& error);
bool forkRunInto(const std::string& folder, uint32_t jobs);
bool isForkedRun();
void forksFinish();
// The close sweep (headless_close_each.cpp): the next moment the run forks
// at (virtual ms since start; false when none is left), and the forks due
// up to now, each of which closes the window at once.
bool closeEachPrepare(const HeadlessOptions& options, std::string& error);
bool nextCloseMoment(uint32_t& rel);
void closeEachDue();
void closeEachFinish();
// Text from the script or the command line in a message: at most a line's worth.
std::string cutForMessage(const std::string& text);

}  // namespace plat::headless

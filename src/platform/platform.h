// The one seam between the game and the outside world. Everything the game
// needs from a desktop (window, menu bar, message boxes, messages and timers,
// the clock, input state, files, the audio output) is a plain function here.
// Two backends implement it: sdl/ (the real window) and headless/ (virtual
// time, scripted input, recorded output), chosen at link time. Game texts are
// Shift-JIS byte strings; the platform converts them where it shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/media/pixels.h"

namespace plat {

// ---- messages and timers -------------------------------------------------
// Retrieval order: posted messages (commands, close, quit), then input, then
// paint, then at most one message per due timer (earliest due, lower id).
enum class MsgKind {
  None,
  Timer,
  MouseMove,
  LeftDown,
  RightDown,
  KeyDown,
  Char,
  SysChar,
  Command,
  Paint,
  Close,
  Destroy,
  Quit
};
struct Msg {
  MsgKind kind = MsgKind::None;
  int a = 0;            // timer id, x, key code, character, command id, exit code
  int b = 0;            // y
  bool shift = false;   // LeftDown, RightDown: Shift was held at the press itself
  bool repeat = false;  // KeyDown: an auto-repeat of a key held (or of the pad's held direction)
};
// Key-down codes (Windows virtual keys) of the keys the game reads. KeyDown's
// shift tells Shift+Tab and Shift+Enter; the pad's buttons come as these keys
// too (D-pad and stick: the arrows, A: Enter, B: Backspace, Y: Shift+Enter).
enum : int {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
};

using WindowProc = void (*)(const Msg&);
void setWindowProc(WindowProc proc);
// Blocking: sleeps until a message is there. False for Quit (its code in m.a).
bool getMessage(Msg& m);
// Non-blocking. With nothing waiting, the backend may let time pass until
// idleUntil (the caller's next deadline) or until something arrives; an
// idleUntil at or before now means "do not wait". mainWindowOnly skips Quit.
bool peekMessage(Msg& m, bool mainWindowOnly, uint32_t idleUntil);
void dispatchMessage(const Msg& m);
void postQuit(int code);
void postCommand(int id);
void setTimer(int id, uint32_t periodMs);
void killTimer(int id);

// ---- window, menu, display modes ------------------------------------------
struct MenuItemSpec {
  int id;                // command id; 0 for a menu title or sub-menu, -1 separator
  const char* textSjis;  // item text, "&" marks the mnemonic
  int depth;             // 0 bar title, 1 item of a menu, 2 item of a sub-menu
};
bool createMainWindow(const char* titleSjis, const MenuItemSpec* items, int count);
void showMainWindow();
void invalidateWindow();
void updateWindow();       // delivers a pending paint now, synchronously
void destroyMainWindow();  // dispatches Destroy, then removes the window
bool mainWindowExists();
struct Size {
  int w, h;
};
Size clientSize();
void presentToWindow(const Surface& src, Rect srcRect, int dstX, int dstY);
// The same for the whole of a picture that changed since its last whole
// present only inside the rectangles given (its own coordinates): the backend
// may look only there when nothing else reached the window since.
void presentChangesToWindow(const Surface& src, Rect srcRect, int dstX, int dstY, const Rect* changed,
                            int count);
void fillWindowRect(Rect r, uint32_t colorRef);
struct DisplayMode {
  int w, h, bitsPerPixel, refreshHz;
};
DisplayMode desktopMode();
bool enterFullScreenMode(int w, int h);  // accepted and applied, or nothing changes
void leaveFullScreenMode();              // desktop mode, menu bar back, saved position
void centreOnDesktop();
int menuBarHeight();
void setMenuStripVisible(bool shown);
void checkMenuItem(int id, bool checked);
void enableMenuItem(int id, bool enabled);
void showCursor();
// What only the headless twin acts on (the buttons of a wait, the waits for
// the player, withheld entries) is in platform/twin_calls.h.

// ---- input state ----------------------------------------------------------
// PadHit: one of a game pad's hit buttons (A, B, X, Y, the shoulders, the
// triggers) is held; an unplugged pad holds none.
enum class Key { LeftButton, RightButton, Space, Shift, PadHit };
bool isKeyDown(Key k);  // the physical state at this instant
// The hit keys, the live's input. Each keeps a press latch: set when the key
// goes down (a real down the game would see, never an auto-repeat) and
// cleared when taken, so that a press that went down and up again between two
// looks at the state is still seen, once, with the tick at which it went down.
inline constexpr Key HIT_KEYS[] = {Key::LeftButton, Key::RightButton, Key::Space, Key::PadHit};
// True once per press since the last take (the first such press's tick into
// *downTick when given); false for other keys.
bool takeKeyPress(Key k, uint32_t* downTick = nullptr);

// ---- boxes ----------------------------------------------------------------
enum class BoxStyle { Ok, OkInfo, YesNoWarnDefaultNo };
enum class BoxAnswer { Ok, Yes, No };
// Modal: the game is paused (no timer, input or paint reaches it) until answered.
BoxAnswer messageBox(const char* textSjis, const char* captionSjis, BoxStyle style);
// An OK box the game showed before and does not show again: one line on
// standard error, "sorabeni: CAPTION: TEXT"; the twin logs it as
// "error again".
void reportRepeatedBox(const char* textSjis, const char* captionSjis);
// A debug check of the game found a fault: one line on standard error,
// "sorabeni: debug: TEXT" (UTF-8); the twin logs it as "debug TEXT".
void reportDebugFinding(const std::string& textUtf8);
void aboutBox();
void beep();
// Hands an https/http or file:/// address to the desktop's opener as one
// argument of its own process (no shell) and does not wait for the browser.
// False when the address is refused or no opener could be started.
bool openUrl(const char* url);
// True once for each opener that openUrl started but that then ended with a
// failure (it found no browser), URL set to its address. Never blocks: the
// game looks at each tick.
bool takeFailedOpen(std::string& url);

// ---- files, folders, single instance, exit --------------------------------
// The single-instance lock, taken in one step and held for the life of the
// process: NAME.lock beside the save (in saveFolder) and in the runtime
// folder (opened without following a link, and used only when it is a
// regular file of ours). Held: the lock beside the save is ours (with no
// saveFolder: the runtime one). OtherCopy: another copy holds either.
// SaveUnguarded: the lock beside the save cannot be taken (a folder stands
// there, a file we may not open...) though the save's folder takes writes,
// so another copy could be using the save unseen. Unavailable: it cannot be
// taken where no save can be written either (a read-only or full folder).
// Either of the last two may hold the runtime lock; instanceLockProblem()
// says what stood in the way ("PATH: why").
enum class InstanceLock { Held, OtherCopy, SaveUnguarded, Unavailable };
InstanceLock acquireInstanceLock(const char* name, const std::string& saveFolder);
std::string instanceLockProblem();
std::string currentDirectory();
std::string appDataFolder();                          // "" when unavailable
bool makeDirectory(const std::string& path);          // an existing folder is fine
std::string nativePath(const std::string& gamePath);  // '\' -> '/'
std::string joinPath(const std::string& folder, const std::string& name);
// Reads a file of at most maxBytes. False (bytes untouched) when it is
// missing, of a kind not taken, or cannot be read; a longer file is refused
// too, or with KeepHead its first maxBytes bytes are the answer. Reading
// stops past maxBytes either way. The game's own files are RegularOnly (a
// FIFO or a device is refused, never waited on); a file named on a command
// line may be a pipe (Streams), read like any other.
enum class TooLong { Refuse, KeepHead };
enum class FileKinds { RegularOnly, Streams };
bool readFile(const std::string& path, std::string& bytes, size_t maxBytes,
              TooLong tooLong = TooLong::Refuse, FileKinds kinds = FileKinds::RegularOnly);
// Temporary file, flush, fsync, rename, fsync of the folder.
bool writeFileAtomic(const std::string& path, const void* data, size_t size);
bool renameFile(const std::string& from, const std::string& to);  // never replaces `to`
bool fileExists(const std::string& path);                         // a regular file
bool pathExists(const std::string& path);  // anything at all, a dangling link included
// One line on standard error, "sorabeni: TEXT" (UTF-8): what the player is
// told where no box can be, or besides one.
void printErrorLine(const std::string& textUtf8);
// A file kept open for reads at positions of the caller's choice (the
// resource archive). openFileForReading gives -1 when the file cannot be
// opened; readFileAt is false on any error and on a short read.
int openFileForReading(const std::string& path);
uint64_t openFileSize(int file);
bool readFileAt(int file, uint64_t offset, void* out, size_t size);
void closeFileForReading(int file);
[[noreturn]] void exitProcess(int code);

// ---- clock, date, random ---------------------------------------------------
uint32_t tickMs();
void delayMs(uint32_t ms);  // pauses without dispatching anything
struct DateTime {
  uint16_t year, month, dayOfWeek, day, hour, minute, second, ms;
};
DateTime localDateTime();
uint32_t wallClockSeconds();
void seedRandom(uint32_t seed);
int nextRandom();  // 0..32767: state = state * 214013 + 2531011, bits 16..30

// ---- sound, music, volume --------------------------------------------------
// The one sound-effect voice: a new effect replaces the old one.
bool playSoundMemory(const uint8_t* wav, size_t size, bool loop, const char* label);
void stopSoundMemory();
// The MP3 component.
void mp3Init();
bool mp3Open(const char* gamePath);  // "data\07"; the platform maps the path
void mp3Play();
void mp3Stop();
void mp3Close();
int mp3PlayState();  // nonzero from play until the last sample has sounded
void mp3SetPlaybackLevel(int left, int right);
void mp3Shutdown();
// Tick (as tickMs) at which the first sample of the current track reached
// the listener: handed to the device, corrected by its output latency.
uint32_t mp3StartTick();
void getOutputVolume(int& left, int& right);  // master gain, percent
void setOutputVolume(int left, int right);

// ---- text ------------------------------------------------------------------
// Draws Shift-JIS text with its cell top-left at (x, y), cellHeight pixels
// high, transparent background; returns the pen advance in pixels.
int drawTextSjis(Surface& s, int x, int y, const char* sjis, int cellHeight, uint32_t colorRef);
std::string sjisToUtf8(const char* sjis);
std::string utf8ToSjis(const char* utf8);

// ---- about box contents -----------------------------------------------------
// The game hands its about box over before showing it; the box views draw it.
struct AboutBoxContent {
  std::string captionSjis, titleSjis, versionSjis;  // caption; two right-aligned lines
  Surface picture;                                  // artwork left of the texts
};
void setAboutBoxContent(const AboutBoxContent& content);
const AboutBoxContent& aboutBoxContent();  // empty texts and picture until set

}  // namespace plat

// The game's process entry, defined by the game (app/game_main.cpp) and
// called by each backend's main() once the backend has read its own options.
// Never returns in practice: every way out ends the process through
// plat::exitProcess (1 for a second copy, 0 otherwise).
int gameMain();

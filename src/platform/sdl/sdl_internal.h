// State shared by the files of the SDL backend: the window, its renderer and
// streaming texture, the retained window picture and the composed frame
// (menu bar + picture + open drop-downs or box), the message queue, the menu
// model and the keyboard bookkeeping. Everything runs on the window thread.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/common/box_view.h"
#include "platform/common/menu_view.h"
#include "platform/common/message_queue.h"
#include "platform/common/pad_input.h"
#include "platform/common/present_mirror.h"
#include "platform/platform.h"

namespace plat::sdl {

constexpr int CLIENT_W = 1280, CLIENT_H = 720;
constexpr uint32_t FLUSH_INTERVAL_MS = 8;
constexpr int DIRTY_BAND_ROWS = 16;
constexpr int DIRTY_BAND_PARTS = 4;  // separate rectangles kept per band

struct State {
  bool sdlReady = false;
  bool audioOpen = false;
  bool audioTried = false;  // the device was asked for (after the first picture)
  bool presented = false;   // a picture has reached the screen
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // frame-sized, XRGB8888
  MessageQueue queue;
  WindowProc proc = nullptr;
  bool windowExists = false;
  bool shown = false;
  bool fullScreen = false;
  int modeW = CLIENT_W, modeH = CLIENT_H;
  bool stripVisible = false;
  int savedX = 0, savedY = 0;
  int savedW = 0, savedH = 0;  // the window's size before full screen
  bool savedPosition = false;
  Surface picture;              // the client area as the game presented it
  PresentMirror presentMirror;  // what `picture` holds of the last picture presented whole
  Surface frame;                // what the window shows
  // Per DIRTY_BAND_ROWS frame rows, DIRTY_BAND_PARTS rectangles (empty or
  // apart): what to compose and upload.
  std::vector<Rect> dirtyBands;
  std::vector<SDL_Rect> presentRects;  // scratch: the window's rectangles of one present
  bool barDirty = true;
  bool redrawAll = true;         // the whole window, not only the dirty rectangle
  bool wholeMultiple = true;     // the frame shows at 1 x, 2 x, ...: rectangles map exactly
  int fittedW = 0, fittedH = 0;  // the window's pixel size the scale was chosen for
  uint32_t lastFlush = 0;
  Menu menu;
  MenuState menuState;
  BoxView* box = nullptr;                       // the modal box that is up
  bool altTap = false;                          // Alt went down and nothing else since
  SDL_Scancode swallow = SDL_SCANCODE_UNKNOWN;  // closed a box or menu: ignored until up
  bool closeQueued = false;
  SDL_Cursor* gameCursor = nullptr;  // our pointer over the picture
  // Shift as the key events handled so far leave it, in the queue's order: a
  // button press carries it, however soon Shift is let go after the press.
  bool shiftHeld = false;
  // The game pads plugged in (sdl_pads.cpp); an empty seat has no controller.
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    PadInput input;
  };
  static constexpr int kPadSeats = 4;
  Pad pads[kPadSeats];
};
extern State st;

bool ensureSdl();    // SDL video and events
void ensureAudio();  // the audio device, once
int clientTop();     // frame rows above the client area (the windowed bar)
// Frame coordinates -> client coordinates; false off the client area.
bool onClient(int x, int y, int& cx, int& cy);
bool overlayUp();  // a drop-down or a box is drawn over the picture
void markDirty(Rect frameRect);
void markAllDirty();
void flush(bool force);   // compose and present what changed (at most every 8 ms unless forced)
void relayoutMenu();      // after a mode change
void fitFrameToWindow();  // after a mode change or a resize: integer or smooth scale
bool isWholeMultipleFit(int w, int h, int fw, int fh);  // frame fw x fh in a w x h window
void usePointer(bool overPicture);  // the game's pointer, or the system arrow on our chrome

// Close requests from outside (sdl_close_requests.cpp): the signals, before
// SDL starts; SDL's event filter, before the window; the window's X display
// and its errors, once the window is there.
void watchSignals();
void watchEvents();
void watchDisplay(SDL_Window* window);
bool displayLost();  // nothing may be drawn or asked of X any more
bool windowGone();   // another client destroyed the window: nothing may be drawn
// SDL_ShowWindow or SDL_HideWindow, which wait for the server's answer: not
// called once the display is lost or the window gone, and a loss during the
// wait ends the process.
void waitingForServer(void (*call)(SDL_Window*), SDL_Window* window);
// True once a signal came, the display was lost or the window destroyed; the
// first call with the window there posts its one close. Every loop that
// waits asks it.
bool closingFromOutside();
void sayWhyClosed();  // as the process ends: the line for a lost display or window

// Game pads (sdl_pads.cpp), through SDL's game controller API and its own
// mapping database: plugged in and out while the game runs.
void startPads();  // the subsystem; pads there already come as added events
bool isPadEvent(const SDL_Event& e);
void handlePadEvent(const SDL_Event& e);        // the game is running: into the queue (Start: the menu)
void handlePadEventInMenu(const SDL_Event& e);  // the menu loop: D-pad and A, B, Start for the menu
void padRepeats(uint32_t now);                  // held directions' repeats that are due
bool nextPadRepeat(uint32_t now, uint32_t& due);
bool padHitHeld();

void handleEvent(const SDL_Event& e);  // the game is running: events into the queue
void pumpEvents();                     // every pending SDL event through handleEvent
void postClose();
void runMenuLoop();  // modal until the menu closes
// The hit keys' press latches, set from SDL's event watch (sdl_hit_keys.cpp).
void watchHitKeys();
// Keyboard helpers shared with the box loop.
char charOfKey(const SDL_Keysym& k);  // printable character (US layout), 0 none
bool isAltKey(SDL_Keycode k);

}  // namespace plat::sdl

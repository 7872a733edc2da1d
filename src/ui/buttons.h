// The button table: every menu choice is a rectangle in ButtonTable. Hover
// shows the button's rectangle from a prepared highlight surface, a press
// plays its sound and flashes it, a right-click can choose a cancel button.
// The shell's input handlers call in here during a button wait.
#pragma once

#include <cstdint>

#include "assets/png_image.h"
#include "platform/media/pixels.h"
#include "shell/waits.h"  // chosenButton, the button wait's result

constexpr int BUTTON_COUNT = 512;
constexpr int BUTTON_SOUND_SIZE = 16;

struct Button {
  int32_t used;                   // 0: ignored by hit testing
  plat::Rect rect;                // hit rectangle, screen coordinates, half-open
  int32_t hoverSurface;           // highlighted look inside rect; 0 none
  int32_t blinkCount;             // flashes when chosen
  int32_t pressedSurface;         // pressed look inside rect; 0 none
  char sound[BUTTON_SOUND_SIZE];  // effect played when chosen
  int32_t refused;                // a click plays "se_boo" and chooses nothing
  int32_t linkedSurface;          // second rectangle highlighted together; 0 none
  plat::Rect linkedRect;
};

extern Button ButtonTable[BUTTON_COUNT];  // the buttons of the current screen
extern int cancelButton;                  // chosen by a right-click in a button wait; -1 none
// 1 while the keys or the pad lead (ui/button_focus.h): the hovered button
// is the focused one and a wait starts with one; a mouse move ends it.
extern int keyFocus;

// Start-up: zeroes the table; chosenButton and cancelButton = -1, keyFocus 0.
void initButtonTable();
// A scene before it builds its buttons: zeroes the table; cancelButton = -1.
void clearButtonTable();
// Fills an entry with the defaults (hover and pressed look from surface 1,
// one blink, "se_click").
void setButton(int index, plat::Rect rect);
// Sets the entry's sound name, cut to 15 bytes.
void setButtonSound(int index, const char* name);
// As a button wait begins: the used buttons, in window coordinates, to the
// platform (plat::noteButtons).
void reportButtons();
// Window coordinates -> index of the first used button under them, or -1.
int hitTestButton(int x, int y);
void trackButtonHover();  // a mouse move in a button wait (it ends keyFocus)
// Moves the hover (chosenButton) to the button, -1 none: the old one's look
// back, the new one's highlight shown.
void hoverButton(int index);
// A left click in a button wait; chosenWithShift takes the click's Shift.
void pressButton();
// The press itself, by a click or a key: a refused button boos, any other
// ends the wait with its sound and flashes; shift: a Shift-choice.
void chooseButton(int index, int shift);
void rightClickCancel();             // a right click in a button wait (its Shift likewise)
void chooseCancelButton(int shift);  // the same by a key
void presentHoveredButton(int surface);
void blinkButton(int surface, int index);
// Image button: name on surface 0, name + "x" on surface 1, at (x, y).
void addImageButton(int index, const char* name, int x, int y);
// Button from a prepared surface, its highlight the same picture darkened.
void addSurfaceButton(int index, int source, int x, int y,
                      const ImageBlock* frame);  // frame: nullptr for none

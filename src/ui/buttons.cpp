// Button table (first version: placeholder definitions, behaviour follows).
#include "ui/buttons.h"

Button ButtonTable[BUTTON_COUNT];
int chosenButton = -1;
int cancelButton = -1;

void initButtonTable() {}
void clearButtonTable() {}
void setButton(int, plat::Rect) {}
void setButtonSound(int, const char*) {}
int hitTestButton(int, int) { return -1; }
void trackButtonHover() {}
void pressButton() {}
void rightClickCancel() {}
void presentHoveredButton(int) {}
void blinkButton(int, int) {}
void addImageButton(int, const char*, int, int) {}
void addSurfaceButton(int, int, int, int, const ImageBlock*) {}

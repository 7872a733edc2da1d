// Our own classic desktop menu bar, shared by both backends: the menu model
// built from the game's item list, its layout, a state machine that turns
// pointer and key input into a chosen command id, and the drawing into a
// plat::Surface. Coordinates are those of the area the bar sits on top of
// (the window, or the full-screen picture for the strip). Also the classic
// palette and bevels the box view shares.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

constexpr int MENU_BAR_HEIGHT = 20;
constexpr int MENU_TEXT_CELL = 14;      // glyph cell of menu and box texts
constexpr int MENU_BAR_WIDTH = 1280;    // the windowed bar
constexpr int MENU_STRIP_WIDTH = 1366;  // the full-screen strip

// The classic palette, as colorRefs (0x00BBGGRR).
constexpr uint32_t UI_FACE = 0x00C8D0D4;
constexpr uint32_t UI_LIGHT = 0x00FFFFFF;
constexpr uint32_t UI_SHADOW = 0x00808080;
constexpr uint32_t UI_DARK = 0x00404040;
constexpr uint32_t UI_TEXT = 0x00000000;
constexpr uint32_t UI_HIGHLIGHT = 0x006A240A;
constexpr uint32_t UI_HIGHLIGHT_TEXT = 0x00FFFFFF;

struct MenuNode {
  int id = 0;           // command id; 0 a title or sub-menu; -1 a separator
  std::string text;     // Shift-JIS as shown: "&" removed, "&&" made "&"
  int mnemonicAt = -1;  // byte offset of the mnemonic character in text
  char mnemonic = 0;    // that character upper-cased, 0 without one
  bool checked = false;
  bool enabled = true;
  int parent = -1;
  std::vector<int> children;
  Rect rect{};   // a title: its place on the bar; an item: its row in the drop-down
  Rect popup{};  // a title or sub-menu: its drop-down
};

struct Menu {
  std::vector<MenuNode> nodes;  // nodes[0] is the bar; its children are the titles
  int barWidth = MENU_BAR_WIDTH;
  int areaWidth = MENU_BAR_WIDTH, areaHeight = MENU_BAR_HEIGHT + 720;
};

// Builds the tree (depth 0 titles, 1 their items, 2 sub-menu items; id 0 with
// children is a sub-menu, -1 a separator) and lays it out for a bar of
// barWidth over an area of areaWidth x areaHeight.
void buildMenu(Menu& menu, const MenuItemSpec* items, int count);
void layoutMenu(Menu& menu, int barWidth, int areaWidth, int areaHeight);
// Check and grey state by command id; true when something changed.
bool setMenuItemChecked(Menu& menu, int id, bool checked);
bool setMenuItemEnabled(Menu& menu, int id, bool enabled);
const MenuNode* findMenuItem(const Menu& menu, int id);

struct MenuState {
  bool active = false;  // the menu owns the input: the game is paused
  int title = -1;       // highlighted title (node index)
  bool open = false;    // its drop-down is shown
  int item = -1;        // hot item of the drop-down
  int sub = -1;         // open sub-menu (node index)
  int subItem = -1;     // hot item of the sub-menu
  bool button = false;  // the button that opened or pressed is still down
  int hover = -1;       // title under the pointer while inactive
  bool operator==(const MenuState&) const = default;
};

enum class MenuInput { Move, Press, Release, Key, FocusLost };
enum class MenuKey { None, Left, Right, Up, Down, Enter, Escape, Alt, Char };
struct MenuEvent {
  MenuInput input = MenuInput::Move;
  int x = 0, y = 0;             // pointer events
  MenuKey key = MenuKey::None;  // Key: Alt is a tap of Alt alone
  char ch = 0;                  // Key Char: the character (Alt held or not)
  bool alt = false;             // Key Char: Alt is held with it
};
struct MenuOutcome {
  bool taken = false;   // the event belongs to the menu, not to the game
  int command = 0;      // chosen command id, 0 none
  bool redraw = false;  // the bar or a drop-down changed
};

// One input event. While inactive only bar events and Alt, or Alt + a title
// mnemonic (sent as Key Char), are taken; while active every event is but
// Alt + a key that is no mnemonic where the menu stands: that one closes the
// menu and goes on to the game (the accelerators), as it would without it.
MenuOutcome menuHandle(const Menu& menu, MenuState& state, const MenuEvent& e);
void closeMenu(MenuState& state);
bool pointOnBar(const Menu& menu, int x, int y);

// The bar across the top of s, then the open drop-downs over whatever is below.
void drawMenuBar(Surface& s, const Menu& menu, const MenuState& state);
void drawMenuPopups(Surface& s, const Menu& menu, const MenuState& state);

// Shared painting of the classic look.
void drawBevel(Surface& s, Rect r, uint32_t topLeft, uint32_t bottomRight);
void drawRaisedFrame(Surface& s, Rect r);  // window/pop-up border, 2 px deep
// Text with its mnemonic underlined (mnemonicAt -1: none); returns the advance.
int drawMnemonicText(Surface& s, int x, int y, const std::string& sjis, int mnemonicAt,
                     uint32_t colorRef);
// Parses "&" mnemonics out of a Shift-JIS text.
void parseMnemonic(const char* sjis, std::string& shown, int& mnemonicAt, char& mnemonic);

}  // namespace plat

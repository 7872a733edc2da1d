// The menu bar: model, layout, the input state machine (pointer and
// keyboard use as on a classic desktop: press a title to open, release on an
// item to choose, Alt to reach the bar, arrows, Enter, Escape, mnemonics) and
// its drawing with our glyph renderer. Pure functions over Menu/MenuState:
// the backends feed events and post the command that comes out.
#include "platform/common/menu_view.h"

#include <algorithm>

#include "platform/common/glyphs.h"
#include "platform/common/sjis.h"

namespace plat {

namespace {

// Keeps the menu as a tree of nodes that refer to each other by index, and turns input events into
// a small state and an outcome. buildMenu makes the tree and layoutMenu gives titles, rows and
// drop-downs their rectangles; hit tests and drawing both read these, so layout has to run before
// either. menuHandle passes an event to the inactive or the active handlers, which change only the
// state and the outcome, and a command id enters the outcome only through choose. A state holds
// node indices, so it means something only for the tree it was made with.
constexpr int TITLE_PAD = 6;  // left and right of a title's text
constexpr int TITLE_X0 = 2;   // first title's left edge
constexpr int TEXT_DY = 3;    // text top inside a 20 px row
constexpr int ITEM_HEIGHT = 20;
constexpr int SEPARATOR_HEIGHT = 9;
constexpr int POPUP_BORDER = 3;
constexpr int CHECK_COLUMN = 20;  // left of an item's text: the check mark
constexpr int ARROW_COLUMN = 22;  // right of it: the sub-menu arrow
constexpr int MIN_POPUP_WIDTH = 100;

// Right and bottom edges are excluded, so a point on the edge between two rows belongs to one of
// them only.
bool inside(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
bool isSeparator(const MenuNode& n) { return n.id == -1; }
// The children decide, not the id: an id 0 node without children is a plain row, which choose then
// ignores.
bool isSubMenu(const MenuNode& n) { return !n.children.empty(); }

// Changes ASCII letters only, whatever the locale, so Shift-JIS bytes pass through untouched.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Lays out the drop-down of node p with its top-left corner at (x, y),
// moved left or up where it would leave the area.
void placePopup(Menu& menu, int p, int x, int y, int altRight) {
  // This reference stays valid through the recursion below because layout never adds nodes.
  MenuNode& n = menu.nodes[p];
  int width = MIN_POPUP_WIDTH, height = 2 * POPUP_BORDER;
  for (int c : n.children) {
    const MenuNode& item = menu.nodes[c];
    if (isSeparator(item)) {
      height += SEPARATOR_HEIGHT;
      continue;
    }
    height += ITEM_HEIGHT;
    // A text 70 px wide gives 20 + 70 + 22 + 6 + 8 = 126; up to 44 px the minimum width of 100
    // holds.
    int w = CHECK_COLUMN + measureTextSjis(item.text.c_str(), MENU_TEXT_CELL) + ARROW_COLUMN +
            2 * POPUP_BORDER + 8;
    width = std::max(width, w);
  }
  // A title passes altRight -1 and is pushed back to the area's right edge. A sub-menu flips to
  // its parent's left instead: at x 1200, 126 wide, in an area of 1280 with altRight 1103, it
  // spans 977 to 1103.
  if (x + width > menu.areaWidth) x = altRight >= 0 ? altRight - width : menu.areaWidth - width;
  if (y + height > menu.areaHeight) y = menu.areaHeight - height;
  // Clamped last, so a drop-down larger than the area keeps its top-left corner in view and runs
  // over on the right or bottom.
  x = std::max(x, 0);
  y = std::max(y, 0);
  n.popup = Rect{x, y, x + width, y + height};
  int top = y + POPUP_BORDER;
  for (int c : n.children) {
    MenuNode& item = menu.nodes[c];
    int h = isSeparator(item) ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
    item.rect = Rect{x + POPUP_BORDER, top, x + width - POPUP_BORDER, top + h};
    top += h;
  }
  // Needs the popup and row rectangles set above. A sub-menu starts one border width above its
  // parent row, which puts its own first row level with it unless the area forces it up.
  for (int c : n.children) {
    MenuNode& item = menu.nodes[c];
    if (isSubMenu(item))
      placePopup(menu, c, n.popup.right - POPUP_BORDER, item.rect.top - POPUP_BORDER,
                 n.popup.left + POPUP_BORDER);
  }
}

const std::vector<int>& titles(const Menu& menu) { return menu.nodes[0].children; }

// Tests the full bar height rather than the title's rectangle, which is inset by a pixel, so a
// pointer on the topmost pixel row still hits a title.
int titleAt(const Menu& menu, int x, int y) {
  if (y < 0 || y >= MENU_BAR_HEIGHT) return -1;
  for (int t : titles(menu))
    if (x >= menu.nodes[t].rect.left && x < menu.nodes[t].rect.right) return t;
  return -1;
}

// The item row of popup p under (x, y): a node index (maybe a separator),
// or -1 on its border or outside it.
int itemAt(const Menu& menu, int p, int x, int y) {
  if (p < 0 || !inside(menu.nodes[p].popup, x, y)) return -1;
  for (int c : menu.nodes[p].children)
    if (inside(menu.nodes[c].rect, x, y)) return c;
  return -1;
}

// The next item of popup p after `from` in direction dir, skipping
// separators and wrapping; from -1 starts at the first (or last).
int stepItem(const Menu& menu, int p, int from, int dir) {
  const std::vector<int>& items = menu.nodes[p].children;
  int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (items[i] == from) at = i;
  for (int k = 1; k <= n; ++k) {
    // The second "+ n) % n" is there because the remainder of a negative number is negative: with
    // 4 items, going up from 0 gives -1, then 3. The last k comes back to the start, so a lone
    // item stays selected.
    int i = at < 0 ? (dir > 0 ? k - 1 : n - k) : ((at + dir * k) % n + n) % n;
    if (!isSeparator(menu.nodes[items[i]])) return items[i];
  }
  return -1;
}

// An unknown `from` counts as the first title. Titles without a drop-down are not skipped.
int stepTitle(const Menu& menu, int from, int dir) {
  const std::vector<int>& t = titles(menu);
  int n = static_cast<int>(t.size());
  if (n == 0) return -1;
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (t[i] == from) at = i;
  return t[((at + dir) % n + n) % n];
}

int mnemonicIn(const Menu& menu, const std::vector<int>& nodes, char ch) {
  char c = upper(ch);
  // Nodes without a mnemonic store 0, so a zero character would otherwise match the first of them.
  if (!c) return -1;
  for (int n : nodes)
    if (menu.nodes[n].mnemonic == c) return n;
  return -1;
}

// Resets everything below the title but leaves `button` alone, so a drag with the button held can
// go on from title to title. This is the one place that sets `open`, and only with a valid title,
// so an open state has a title to index.
void openTitle(const Menu& menu, MenuState& s, int t, bool byKeyboard) {
  s.active = true;
  s.title = t;
  s.open = t >= 0;
  s.item = byKeyboard && t >= 0 ? stepItem(menu, t, -1, 1) : -1;
  s.sub = -1;
  s.subItem = -1;
  s.hover = -1;
}

// Enter, a release or a mnemonic on item n: opens a sub-menu, chooses an
// enabled command, ignores a grey one.
void choose(const Menu& menu, MenuState& s, int n, MenuOutcome& out, bool byKeyboard) {
  const MenuNode& node = menu.nodes[n];
  if (isSeparator(node)) return;
  if (isSubMenu(node)) {
    // The state has room for one sub-menu level, so only a sub-menu directly under the current
    // title can open.
    if (node.parent == s.title) {
      s.item = n;
      s.sub = n;
      s.subItem = byKeyboard ? stepItem(menu, n, -1, 1) : -1;
    }
    return;
  }
  // A grey item leaves the menu open and the state as it was.
  if (!node.enabled || node.id <= 0) return;
  out.command = node.id;
  closeMenu(s);
}

void inactiveEvent(const Menu& menu, MenuState& s, const MenuEvent& e, MenuOutcome& out) {
  // Key events carry no position, and their default 0, 0 would count as a point on the bar.
  bool onBar = e.input != MenuInput::Key && pointOnBar(menu, e.x, e.y);
  switch (e.input) {
    case MenuInput::Move:
      s.hover = onBar ? titleAt(menu, e.x, e.y) : -1;
      out.taken = onBar;
      break;
    case MenuInput::Press: {
      // A press on an empty stretch of the bar is taken as well, though it opens nothing.
      out.taken = onBar;
      int t = onBar ? titleAt(menu, e.x, e.y) : -1;
      if (t >= 0) {
        openTitle(menu, s, t, false);
        s.button = true;
      }
      break;
    }
    case MenuInput::Release: out.taken = onBar; break;
    case MenuInput::Key:
      // Alt only lights the first title; the drop-down waits for Down, Up, Enter or a mnemonic.
      // Without titles the tap is not taken.
      if (e.key == MenuKey::Alt && !titles(menu).empty()) {
        s.active = true;
        s.title = titles(menu).front();
        s.open = false;
        s.hover = -1;
        out.taken = true;
      } else if (e.key == MenuKey::Char) {
        int t = mnemonicIn(menu, titles(menu), e.ch);
        if (t >= 0) {
          openTitle(menu, s, t, true);
          out.taken = true;
        }
      }
      break;
    case MenuInput::FocusLost: s.hover = -1; break;
  }
}

void activeMove(const Menu& menu, MenuState& s, int x, int y) {
  int t = titleAt(menu, x, y);
  if (t >= 0) {
    // With a drop-down open or the button held, another title opens at once; otherwise it is only
    // lit. Staying on the open title changes nothing, so its lit item survives.
    if ((s.open || s.button) && t != s.title)
      openTitle(menu, s, t, false);
    else if (!s.open)
      s.title = t;
    return;
  }
  if (!s.open) return;
  // The sub-menu comes first because it overlaps its parent's border and is drawn on top of it.
  if (s.sub >= 0 && inside(menu.nodes[s.sub].popup, x, y)) {
    int i = itemAt(menu, s.sub, x, y);
    s.subItem = (i >= 0 && !isSeparator(menu.nodes[i])) ? i : -1;
    return;
  }
  if (inside(menu.nodes[s.title].popup, x, y)) {
    int i = itemAt(menu, s.title, x, y);
    // A border or separator lights nothing, and through the else branch below it also closes an
    // open sub-menu.
    s.item = (i >= 0 && !isSeparator(menu.nodes[i])) ? i : -1;
    if (s.item >= 0 && isSubMenu(menu.nodes[s.item])) {
      // Moving along the same parent row keeps the lit sub-menu item; a different sub-menu starts
      // with none.
      if (s.sub != s.item) s.subItem = -1;
      s.sub = s.item;
    } else {
      s.sub = -1;
      s.subItem = -1;
    }
    return;
  }
  // Outside every drop-down: an open sub-menu keeps its parent lit.
  if (s.sub < 0) s.item = -1;
  s.subItem = -1;
}

void activePress(const Menu& menu, MenuState& s, int x, int y) {
  int t = titleAt(menu, x, y);
  if (t >= 0) {
    // A second press on the open title closes the menu. The reset also clears `button`, so the
    // release that follows cannot choose anything.
    if (t == s.title && s.open) {
      closeMenu(s);
    } else {
      openTitle(menu, s, t, false);
      s.button = true;
    }
    return;
  }
  bool inSub = s.sub >= 0 && inside(menu.nodes[s.sub].popup, x, y);
  bool inPopup = s.open && inside(menu.nodes[s.title].popup, x, y);
  if (!inSub && !inPopup) {
    closeMenu(s);  // a click outside closes the menu and is swallowed
    return;
  }
  // The press only lights the row or opens its sub-menu; the command comes with the release.
  s.button = true;
  activeMove(menu, s, x, y);
}

void activeRelease(const Menu& menu, MenuState& s, int x, int y, MenuOutcome& out) {
  // A release counts only after a press the menu saw, so one that follows opening by keyboard does
  // nothing.
  if (!s.button) return;
  s.button = false;
  int i = -1;
  // The item comes from the release position, not from the lit one, so no move event is needed
  // first. Over a title this finds -1 and the drop-down stays open, which lets click, then click
  // work as well as press, drag and release.
  if (s.sub >= 0 && inside(menu.nodes[s.sub].popup, x, y))
    i = itemAt(menu, s.sub, x, y);
  else if (s.open)
    i = itemAt(menu, s.title, x, y);
  // A sub-menu row is left alone here, since the press or move onto it has already opened it.
  if (i >= 0 && !isSubMenu(menu.nodes[i])) choose(menu, s, i, out, false);
}

// Alt + a key that names nothing here is an accelerator: the menu closes and
// the key is the game's, so no menu state outlives it.
void passOn(MenuState& s, MenuOutcome& out) {
  closeMenu(s);
  // menuHandle sets `taken` before it dispatches an active event, so it has to be undone here.
  out.taken = false;
}

void activeKey(const Menu& menu, MenuState& s, const MenuEvent& e, MenuOutcome& out) {
  switch (e.key) {
    case MenuKey::Alt: closeMenu(s); break;
    case MenuKey::Escape:
      // Each Escape backs out one level: sub-menu, drop-down, bar. Closing the sub-menu keeps
      // `item`, so its parent row stays lit.
      if (s.sub >= 0) {
        s.sub = -1;
        s.subItem = -1;
      } else if (s.open) {
        s.open = false;
        s.item = -1;
      } else {
        closeMenu(s);
      }
      break;
    case MenuKey::Left:
      if (s.sub >= 0) {
        s.sub = -1;
        s.subItem = -1;
      } else if (s.open) {
        openTitle(menu, s, stepTitle(menu, s.title, -1), true);
      } else {
        s.title = stepTitle(menu, s.title, -1);
      }
      break;
    case MenuKey::Right:
      // Right enters a sub-menu only from its lit parent row; from anywhere else, inside an open
      // sub-menu too, it goes on to the next title.
      if (s.open && s.sub < 0 && s.item >= 0 && isSubMenu(menu.nodes[s.item]))
        choose(menu, s, s.item, out, true);
      else if (s.open)
        openTitle(menu, s, stepTitle(menu, s.title, 1), true);
      else
        s.title = stepTitle(menu, s.title, 1);
      break;
    case MenuKey::Down:
    case MenuKey::Up: {
      int dir = e.key == MenuKey::Down ? 1 : -1;
      if (!s.open) {
        openTitle(menu, s, s.title, true);
        // openTitle has lit the first item; Up wants the last.
        if (dir < 0) s.item = stepItem(menu, s.title, -1, -1);
      } else if (s.sub >= 0) {
        s.subItem = stepItem(menu, s.sub, s.subItem, dir);
      } else {
        s.item = stepItem(menu, s.title, s.item, dir);
      }
      break;
    }
    case MenuKey::Enter:
      // Enter acts on the innermost level. With a sub-menu open and nothing lit in it, nothing
      // happens, rather than the parent row being chosen again.
      if (!s.open)
        openTitle(menu, s, s.title, true);
      else if (s.sub >= 0 && s.subItem >= 0)
        choose(menu, s, s.subItem, out, true);
      else if (s.sub < 0 && s.item >= 0)
        choose(menu, s, s.item, out, true);
      break;
    case MenuKey::Char: {
      // The node whose children are searched. Node 0 is the bar, so p == 0 below also means that
      // no drop-down is open. An open sub-menu is searched alone, with no fallback to its parent.
      int p = !s.open ? 0 : s.sub >= 0 ? s.sub : s.title;
      int i = mnemonicIn(menu, menu.nodes[p].children, e.ch);
      if (i < 0) {
        // Without Alt, a character that matches nothing stays taken and changes nothing.
        if (e.alt) passOn(s, out);
      } else if (p == 0) {
        openTitle(menu, s, i, true);
      } else {
        // Lit before choosing, so a grey item reached by its mnemonic stays highlighted when
        // choose ignores it.
        if (p == s.sub)
          s.subItem = i;
        else
          s.item = i;
        choose(menu, s, i, out, true);
      }
      break;
    }
    case MenuKey::None: break;
  }
}

// ---- drawing ------------------------------------------------------------

void hline(Surface& s, int x0, int x1, int y, uint32_t c) { fillRect(s, Rect{x0, y, x1, y + 1}, c); }
void vline(Surface& s, int x, int y0, int y1, uint32_t c) { fillRect(s, Rect{x, y0, x + 1, y1}, c); }

void putPixel(Surface& s, int x, int y, uint32_t c) { fillRect(s, Rect{x, y, x + 1, y + 1}, c); }

void drawCheck(Surface& s, int x, int y, uint32_t c) {
  static const char* const rows[] = {"......#", ".....##", "#...###", "##.###.",
                                     "#####..", ".###...", "..#...."};
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 7; ++i)
      if (rows[j][i] == '#') putPixel(s, x + i, y + j, c);
}

void drawArrow(Surface& s, int x, int y, uint32_t c) {
  // A right-pointing triangle: column j spans rows j..6-j.
  for (int j = 0; j < 4; ++j) vline(s, x + j, y + j, y + 7 - j, c);
}

void drawItemText(Surface& s, const MenuNode& n, int x, int y, uint32_t colour, bool embossed) {
  // The light copy goes first, one pixel down and right, so the real text covers most of it and
  // only an edge shows.
  if (embossed) drawMnemonicText(s, x + 1, y + 1, n.text, n.mnemonicAt, UI_LIGHT);
  drawMnemonicText(s, x, y, n.text, n.mnemonicAt, colour);
}

void drawPopup(Surface& s, const Menu& menu, int p, int hot) {
  const MenuNode& pop = menu.nodes[p];
  Rect r = pop.popup;
  fillRect(s, r, UI_FACE);
  drawRaisedFrame(s, r);
  for (int c : pop.children) {
    const MenuNode& item = menu.nodes[c];
    const Rect& ir = item.rect;
    if (isSeparator(item)) {
      // For a row from 100 to 109 this gives 103, so the shadow and light lines fall on 103 and
      // 104.
      int my = (ir.top + ir.bottom) / 2 - 1;
      hline(s, ir.left + 1, ir.right - 1, my, UI_SHADOW);
      hline(s, ir.left + 1, ir.right - 1, my + 1, UI_LIGHT);
      continue;
    }
    bool lit = c == hot;
    if (lit) fillRect(s, ir, UI_HIGHLIGHT);
    uint32_t colour = !item.enabled ? UI_SHADOW : lit ? UI_HIGHLIGHT_TEXT : UI_TEXT;
    // A grey item under the highlight loses its embossing but keeps the shadow colour.
    drawItemText(s, item, ir.left + CHECK_COLUMN, ir.top + TEXT_DY, colour, !item.enabled && !lit);
    if (item.checked) drawCheck(s, ir.left + 6, ir.top + 6, colour);
    if (isSubMenu(item)) drawArrow(s, ir.right - 12, ir.top + 6, colour);
  }
}

}  // namespace

// Copies the text without its marks and records the first marked character. "Save && &Quit"
// becomes "Save & Quit" with offset 7 and mnemonic 'Q'. A null text counts as empty.
void parseMnemonic(const char* sjis, std::string& shown, int& mnemonicAt, char& mnemonic) {
  shown.clear();
  mnemonicAt = -1;
  mnemonic = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(sjis ? sjis : "");
  while (*p) {
    // A lead byte right before the terminator counts as one byte, so the walk cannot step past the
    // end.
    int len = isSjisLeadByte(*p) && p[1] ? 2 : 1;
    if (*p == '&' && p[1] == '&') {
      shown += '&';
      p += 2;
      continue;
    }
    // A single "&" at the very end has nothing to mark and is copied as it stands.
    if (*p == '&' && p[1]) {
      ++p;
      len = isSjisLeadByte(*p) && p[1] ? 2 : 1;
      // Later marks are removed from the text too, but only the first one counts.
      if (mnemonicAt < 0) {
        mnemonicAt = static_cast<int>(shown.size());
        // A marked double-byte character is still underlined, but with mnemonic 0 no key matches
        // it.
        mnemonic = len == 1 ? upper(static_cast<char>(*p)) : 0;
      }
    }
    shown.append(reinterpret_cast<const char*>(p), len);
    p += len;
  }
}

void buildMenu(Menu& menu, const MenuItemSpec* items, int count) {
  // Node indices and pointers from an earlier build, those in a MenuState included, no longer
  // apply after this.
  menu.nodes.assign(1, MenuNode{});
  int parentAt[3] = {-1, -1, -1};  // the latest node of each depth
  for (int i = 0; i < count && items; ++i) {
    // Out-of-range depths are pulled in, so a depth of 5 is treated as 2.
    int depth = std::clamp(items[i].depth, 0, 2);
    int parent = depth == 0 ? 0 : parentAt[depth - 1];
    if (parent < 0) continue;  // an item without its title: ignored
    // Check and grey state start from their defaults, so a rebuild loses what the setters had
    // changed.
    MenuNode n;
    n.id = items[i].id;
    n.parent = parent;
    if (n.id != -1) parseMnemonic(items[i].textSjis, n.text, n.mnemonicAt, n.mnemonic);
    int index = static_cast<int>(menu.nodes.size());
    menu.nodes.push_back(n);
    // Reached by index after the push_back, which may have moved the nodes in memory.
    menu.nodes[parent].children.push_back(index);
    parentAt[depth] = index;
    // Forgets deeper nodes, so an item cannot attach to an earlier branch: with depths 0, 1, 0, 2
    // the last one is dropped.
    for (int d = depth + 1; d < 3; ++d) parentAt[d] = -1;
  }
  layoutMenu(menu, menu.barWidth, menu.areaWidth, menu.areaHeight);
}

void layoutMenu(Menu& menu, int barWidth, int areaWidth, int areaHeight) {
  menu.barWidth = barWidth;
  menu.areaWidth = areaWidth;
  menu.areaHeight = areaHeight;
  // titles() reads nodes[0] without a check, so the bar node must exist.
  if (menu.nodes.empty()) menu.nodes.assign(1, MenuNode{});
  menu.nodes[0].rect = Rect{0, 0, barWidth, MENU_BAR_HEIGHT};
  int x = TITLE_X0;
  for (int t : titles(menu)) {
    MenuNode& n = menu.nodes[t];
    int w = measureTextSjis(n.text.c_str(), MENU_TEXT_CELL) + 2 * TITLE_PAD;
    n.rect = Rect{x, 1, x + w, MENU_BAR_HEIGHT - 1};
    // Titles touch without a gap: a 40 px text makes the first one span 2 to 54, and the next
    // starts at 54.
    x += w;
    if (!n.children.empty()) placePopup(menu, t, n.rect.left, MENU_BAR_HEIGHT, -1);
  }
}

// Changes every node that carries the id, and reports true only for a real change. Ids of 0 or
// below are refused, since titles and separators share them.
bool setMenuItemChecked(Menu& menu, int id, bool checked) {
  bool changed = false;
  for (MenuNode& n : menu.nodes)
    if (n.id == id && id > 0 && n.checked != checked) n.checked = checked, changed = true;
  return changed;
}

bool setMenuItemEnabled(Menu& menu, int id, bool enabled) {
  bool changed = false;
  for (MenuNode& n : menu.nodes)
    if (n.id == id && id > 0 && n.enabled != enabled) n.enabled = enabled, changed = true;
  return changed;
}

// The first match in build order wins. The pointer refers into menu.nodes and lasts only until the
// tree is rebuilt.
const MenuNode* findMenuItem(const Menu& menu, int id) {
  for (const MenuNode& n : menu.nodes)
    if (n.id == id && id > 0) return &n;
  return nullptr;
}

bool pointOnBar(const Menu& menu, int x, int y) {
  return x >= 0 && x < menu.barWidth && y >= 0 && y < MENU_BAR_HEIGHT;
}

void closeMenu(MenuState& state) { state = MenuState{}; }

MenuOutcome menuHandle(const Menu& menu, MenuState& state, const MenuEvent& e) {
  MenuOutcome out;
  if (menu.nodes.empty()) return out;
  // Kept so that the redraw flag can come from comparing whole states; a move within one row then
  // asks for no redraw.
  MenuState before = state;
  if (!state.active) {
    inactiveEvent(menu, state, e, out);
  } else {
    // An active menu swallows events by default; only passOn reverses this.
    out.taken = true;
    switch (e.input) {
      case MenuInput::Move: activeMove(menu, state, e.x, e.y); break;
      case MenuInput::Press: activePress(menu, state, e.x, e.y); break;
      case MenuInput::Release: activeRelease(menu, state, e.x, e.y, out); break;
      case MenuInput::Key: activeKey(menu, state, e, out); break;
      case MenuInput::FocusLost: closeMenu(state); break;
    }
  }
  out.redraw = !(before == state);
  return out;
}

void drawBevel(Surface& s, Rect r, uint32_t topLeft, uint32_t bottomRight) {
  hline(s, r.left, r.right - 1, r.top, topLeft);
  vline(s, r.left, r.top, r.bottom - 1, topLeft);
  // Drawn last and at full length, so the top-right and bottom-left corners take the bottomRight
  // colour.
  hline(s, r.left, r.right, r.bottom - 1, bottomRight);
  vline(s, r.right - 1, r.top, r.bottom, bottomRight);
}

void drawRaisedFrame(Surface& s, Rect r) {
  drawBevel(s, r, UI_FACE, UI_DARK);
  drawBevel(s, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, UI_LIGHT, UI_SHADOW);
}

int drawMnemonicText(Surface& s, int x, int y, const std::string& sjis, int mnemonicAt,
                     uint32_t colorRef) {
  int advance = drawTextSjis(s, x, y, sjis.c_str(), MENU_TEXT_CELL, colorRef);
  if (mnemonicAt >= 0 && mnemonicAt < static_cast<int>(sjis.size())) {
    std::string before = sjis.substr(0, mnemonicAt);
    const auto c = static_cast<unsigned char>(sjis[mnemonicAt]);
    int len = isSjisLeadByte(c) && mnemonicAt + 1 < static_cast<int>(sjis.size()) ? 2 : 1;
    // mnemonicAt counts bytes, so the pixel offset comes from measuring the text before it.
    int ux = x + measureTextSjis(before.c_str(), MENU_TEXT_CELL);
    int uw = measureTextSjis(sjis.substr(mnemonicAt, len).c_str(), MENU_TEXT_CELL);
    hline(s, ux, ux + uw, y + MENU_TEXT_CELL - 1, colorRef);
  }
  return advance;
}

void drawMenuBar(Surface& s, const Menu& menu, const MenuState& state) {
  if (menu.nodes.empty()) return;
  fillRect(s, Rect{0, 0, menu.barWidth, MENU_BAR_HEIGHT}, UI_FACE);
  for (int t : titles(menu)) {
    const MenuNode& n = menu.nodes[t];
    bool pressed = state.active && state.title == t && state.open;
    // A title looks raised while it is merely lit or hovered, and sunken once its drop-down is
    // open; its text then shifts by a pixel.
    bool raised =
        (state.active && state.title == t && !state.open) || (!state.active && state.hover == t);
    if (pressed) drawBevel(s, n.rect, UI_SHADOW, UI_LIGHT);
    if (raised) drawBevel(s, n.rect, UI_LIGHT, UI_SHADOW);
    int dx = pressed ? 1 : 0;
    drawItemText(s, n, n.rect.left + TITLE_PAD + dx, TEXT_DY + dx, UI_TEXT, false);
  }
}

void drawMenuPopups(Surface& s, const Menu& menu, const MenuState& state) {
  if (!state.active || !state.open || state.title < 0) return;
  drawPopup(s, menu, state.title, state.item);
  // Painted after its parent so that it covers the shared border, the same order activeMove uses
  // for hit tests.
  if (state.sub >= 0) drawPopup(s, menu, state.sub, state.subItem);
}

}  // namespace plat

// Headless window: the retained window picture (client-sized; presents and
// fills write into it, --shot saves its 1280 x 720 picture area), the menu
// model with its check and grey states, emulated display modes, and the
// modal boxes, which log and answer at once from the scripted answers.
#include "platform/common/event_log.h"
#include "platform/common/opener_status.h"
#include "platform/common/web_address.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

static constexpr int kPictureW = 1280, kPictureH = 720;

void resetWindow() {
  hs.clientW = kPictureW;
  hs.clientH = kPictureH;
  allocSurface(hs.picture, hs.clientW, hs.clientH);
  windowPictureChanged(hs.presentMirror);
}

// Where the 1280 x 720 picture sits in the client area.
static int pictureX() { return (hs.clientW - kPictureW) / 2; }
static int pictureY() { return (hs.clientH - kPictureH) / 2; }

static void saveShot(const HeadlessShot& shot) {
  Surface out;
  allocSurface(out, kPictureW, kPictureH);
  blitRect(out, 0, 0, hs.picture,
           Rect{pictureX(), pictureY(), pictureX() + kPictureW, pictureY() + kPictureH});
  if (!savePng(out, shot.path.c_str())) outputFailed("the picture '" + shot.path + "'");
}

void takeShotsBefore(uint32_t untilRel) {
  // Called just before time moves on to untilRel: the picture now is the
  // picture of every moment from the last change up to then.
  for (size_t i = 0; i < hs.opt.shots.size(); ++i) {
    if (hs.shotTaken[i] || hs.opt.shots[i].at >= untilRel) continue;
    saveShot(hs.opt.shots[i]);
    hs.shotTaken[i] = true;
  }
}

void takeShotsAtExit() {
  uint32_t rel = relNow();
  takeShotsBefore(rel + 1);
  for (size_t i = 0; i < hs.opt.shots.size(); ++i)
    if (!hs.shotTaken[i])
      fprintf(stderr, "sorabeni-headless: no picture at %u ms: the run ended at %u ms\n",
              hs.opt.shots[i].at, rel);
}

static BoxAnswer boxAnswer(BoxStyle style) {
  BoxAnswer fallback = style == BoxStyle::YesNoWarnDefaultNo ? BoxAnswer::No : BoxAnswer::Ok;
  admit();
  if (hs.answers.empty()) return fallback;
  BoxAnswer a = hs.answers.front();
  hs.answers.pop_front();
  bool fits = style == BoxStyle::YesNoWarnDefaultNo ? a != BoxAnswer::Ok : a == BoxAnswer::Ok;
  return fits ? a : fallback;
}

static const char* answerName(BoxAnswer a) {
  return a == BoxAnswer::Yes ? "yes" : a == BoxAnswer::No ? "no" : "ok";
}

static MenuEntry* findItem(int id) {
  for (MenuEntry& item : hs.menu)
    if (item.id == id) return &item;
  return nullptr;
}

}  // namespace plat::headless

namespace plat {

using namespace headless;

const Surface& headlessWindowPicture() { return hs.picture; }

bool createMainWindow(const char*, const MenuItemSpec* items, int count) {
  hs.menu.clear();
  for (int i = 0; i < count; ++i)
    if (items[i].id > 0) hs.menu.push_back(MenuEntry{items[i].id, true, false});
  hs.windowExists = true;
  hs.windowShown = false;
  hs.fullScreen = false;
  resetWindow();
  return true;
}

void showMainWindow() {
  if (!hs.windowExists) return;
  hs.windowShown = true;
  hs.queue.invalidate();
}

void invalidateWindow() {
  if (hs.windowExists) hs.queue.invalidate();
}

void updateWindow() {
  if (!hs.windowExists || !hs.queue.paintPending()) return;
  hs.queue.validate();
  dispatchMessage(Msg{MsgKind::Paint, 0, 0});
}

void destroyMainWindow() {
  if (!hs.windowExists) return;
  dispatchMessage(Msg{MsgKind::Destroy, 0, 0});
  hs.windowExists = false;
  hs.windowShown = false;
  hs.queue.windowDestroyed();
}

bool mainWindowExists() { return hs.windowExists; }

Size clientSize() { return Size{hs.clientW, hs.clientH}; }

void presentToWindow(const Surface& src, Rect srcRect, int dstX, int dstY) {
  presentMayCopyChangesOnly(hs.presentMirror, src, srcRect, dstX, dstY, false);
  if (hs.pictureKept) blitRect(hs.picture, dstX, dstY, src, srcRect);
  hs.lastPresentMs = relNow();
}

void presentChangesToWindow(const Surface& src, Rect srcRect, int dstX, int dstY, const Rect* changed,
                            int count) {
  if (!presentMayCopyChangesOnly(hs.presentMirror, src, srcRect, dstX, dstY, true)) {
    if (hs.pictureKept) blitRect(hs.picture, dstX, dstY, src, srcRect);
  } else if (hs.pictureKept) {
    for (int k = 0; k < count; ++k) {
      const Rect& c = changed[k];
      blitRect(hs.picture, dstX + c.left - srcRect.left, dstY + c.top - srcRect.top, src, c);
    }
  }
  hs.lastPresentMs = relNow();
}

void fillWindowRect(Rect r, uint32_t colorRef) {
  windowPictureChanged(hs.presentMirror);
  if (hs.pictureKept) fillRect(hs.picture, r, colorRef);
  hs.lastPresentMs = relNow();
}

DisplayMode desktopMode() { return DisplayMode{hs.opt.desktopW, hs.opt.desktopH, 32, 60}; }

bool enterFullScreenMode(int w, int h) {
  // The one mode on offer is the desktop's; a smaller mode is shown inside
  // it, scaled with black bars, so it is accepted when the desktop is at
  // least that large.
  if (w <= 0 || h <= 0 || w > hs.opt.desktopW || h > hs.opt.desktopH) return false;
  hs.fullScreen = true;
  hs.clientW = w;
  hs.clientH = h;
  allocSurface(hs.picture, w, h);
  windowPictureChanged(hs.presentMirror);
  hs.queue.invalidate();
  logEvent("display " + std::to_string(w) + "x" + std::to_string(h));
  return true;
}

void leaveFullScreenMode() {
  if (!hs.fullScreen) return;
  hs.fullScreen = false;
  hs.stripVisible = false;
  resetWindow();
  hs.queue.invalidate();
  logEvent("display window");
}

void centreOnDesktop() {}
int menuBarHeight() { return 20; }
void setMenuStripVisible(bool shown) { hs.stripVisible = shown; }
void showCursor() {}

void checkMenuItem(int id, bool checked) {
  if (MenuEntry* item = findItem(id)) item->checked = checked;
  logEvent("menu check " + std::to_string(id) + (checked ? " on" : " off"));
}

void enableMenuItem(int id, bool enabled) {
  if (MenuEntry* item = findItem(id)) item->enabled = enabled;
  logEvent("menu grey " + std::to_string(id) + (enabled ? " off" : " on"));
}

BoxAnswer messageBox(const char* textSjis, const char* captionSjis, BoxStyle style) {
  // The box answers at once: no virtual time passes and nothing reaches the game.
  BoxAnswer a = boxAnswer(style);
  logEvent("box " + quoted(sjisToUtf8(captionSjis)) + " " + quoted(sjisToUtf8(textSjis)) + " -> " +
           answerName(a));
  return a;
}

void aboutBox() { logEvent("about"); }

// A failing opener ends at once: the game hears of it at its next tick.
bool openUrl(const char* url) {
  if (!isOpenableAddress(url)) return false;
  bool started = !hs.opt.openerMissing;
  logEvent("url " + quoted(url) +
           (started ? (hs.opt.openerFails ? " -> opener failed" : "") : " -> no opener"));
  if (started && hs.opt.openerFails) noteFailedOpen(url);
  return started;
}

}  // namespace plat

// Menu 109 as data: bar titles at depth 0, their items at depth 1, sub-menu
// items at depth 2; id 0 opens a menu or sub-menu, -1 is a separator.
#include "resources/menu109.h"

#include <iterator>
#include <string>

#include "platform/platform.h"

namespace {

// Holds the menu as constant UTF-8 rows and, on the first call, converts them into a static array
// of platform items that later calls return unchanged. The nesting rests on row order, since a row
// stores its depth but no parent. Inserting or moving a row can therefore put it under another
// menu.
struct MenuRow {
  int id;
  const char* text;  // UTF-8
  int depth;
};

constexpr int SEPARATOR = -1;

// The volume ids must fall in step with volumeItemId, which computes 32774 + (7 - level): level 5
// gives 32776, the third volume row.
constexpr MenuRow menuRows[] = {
    {0, "ファイル(&F)", 0},
    {CMD_DATA_RESET, "データのリセット(&R)", 1},
    {SEPARATOR, "", 1},
    {CMD_QUIT, "終了(&X)", 1},
    {0, "オプション(&O)", 0},
    {CMD_MUSIC, "BGM", 1},
    {CMD_SOUND, "効果音", 1},
    {0, "音量", 1},
    {32774, "７（最大）", 2},
    {32775, "６", 2},
    {32776, "５", 2},
    {32777, "４", 2},
    {32778, "３", 2},
    {32779, "２", 2},
    {32780, "１（最小）", 2},
    {SEPARATOR, "", 2},
    {CMD_VOLUME_MUTE, "消音", 2},
    {SEPARATOR, "", 1},
    {0, "メッセージ速度", 1},
    {CMD_SPEED_SLOW, "遅い", 2},
    {CMD_SPEED_NORMAL, "普通", 2},
    {CMD_SPEED_FAST, "速い", 2},
    {SEPARATOR, "", 2},
    {CMD_SPEED_NONE, "ウエイト無し", 2},
    {CMD_NO_CLICK_WAIT, "クリック待ちしない", 1},
    {SEPARATOR, "", 1},
    {CMD_SUBTITLES_OFF, "字幕オフ", 1},
    {SEPARATOR, "", 1},
    {0, "画面サイズ", 1},
    {CMD_FULL_SCREEN, "フルスクリーン", 2},
    {CMD_WINDOW, "ウインドウ", 2},
    {0, "ヘルプ(&H)", 0},
    {CMD_HOW_TO_PLAY, "遊び方(&C)", 1},
    {SEPARATOR, "", 1},
    {CMD_MAKER_PAGE, "アトリエなぎよるホームページ", 1},
    {SEPARATOR, "", 1},
    {CMD_ABOUT, "バージョン情報(&A)...", 1},
};

constexpr int ROW_COUNT = static_cast<int>(std::size(menuRows));

}  // namespace

const plat::MenuItemSpec* menu109Items(int& count) {
  static plat::MenuItemSpec items[ROW_COUNT];
  // Static like the items, because each item keeps a pointer into its string; assigning a string
  // again later could leave that pointer dangling.
  static std::string texts[ROW_COUNT];  // the Shift-JIS texts the items point at
  static bool converted = false;
  if (!converted) {
    for (int i = 0; i < ROW_COUNT; ++i) {
      texts[i] = plat::utf8ToSjis(menuRows[i].text);
      items[i] = {menuRows[i].id, texts[i].c_str(), menuRows[i].depth};
    }
    converted = true;
  }
  count = ROW_COUNT;
  return items;
}

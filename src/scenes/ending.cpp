// The ending: marks it seen, fades to white, starts track 22 once, cross-fades
// the "ending" picture in with a fanfare and runs the six credit pages (a
// heading, then the roles with who holds them), then fades out and stops the
// music.
#include "scenes/ending.h"

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/message_window.h"

namespace {

constexpr int ENDING_MUSIC = 22;

struct CreditPage {
  int face;
  const char* text;  // UTF-8, "*" breaks a line, "%y" yellow
};

constexpr CreditPage CREDITS[6] = {
    {6, "%y― スタッフ ―%y*「そら☆べに」をあそんでくれて、*ほんとうにありがとう！"},
    {7, "%yゲームデザイン・プログラム%y*そら☆べに 開発チーム"},
    {8, "%yグラフィック・効果音・音楽%y*コンテンツツールで生まれたデモ素材*（そら☆べに 開発チーム）"},
    {9, "%yウィンドウ・入力・サウンド出力%y　SDL2*%y画像の読みこみ%y　libpng／zlib"},
    {10, "%y文字の表示%y　FreeType／fontconfig*%yフォント%y　IPAフォント"},
    {16, "%y音楽の再生%y　mpg123／libsamplerate*%y音楽のエンコード%y　LAME（コンテンツツール）"},
};

}  // namespace

void runEnding() {
  saveRecord.endingSeen = 1;
  fadeToWhite(speedFactor);
  playMusic(ENDING_MUSIC, 0);
  draw_png(SECOND_SURFACE, "ending", 0, 0);
  stopAndPlay("se_kansei2");
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor + speedFactor / 2);
  for (const CreditPage& page : CREDITS) showMessage(page.face, nullptr, sjisText(page.text), 1);
  fadeToWhite(speedFactor);
  playMusic(0, 0);
}

void listEndingTexts(TextList& list) {
  for (const CreditPage& page : CREDITS)
    addTexts(list, TextRoom::MessageWindow, page.face, "ending credits", {page.text});
}

// The layout check's screens where a named picture stands alone on the
// celebration background or over the stage: the song, story and hype-item
// notices (with their "new" badges and messages) and the live's opening with
// the song's title under "LIVE START!", and the pre-live title card.
#include "content/layout_parts.h"

namespace content {
namespace {

// The notice's one message, as showMessage lays it out: face, window, lines.
void addNoticeMessage(Screen& s, const char* face, const char* line1, const char* line2) {
  s.layers.insert(s.layers.end(), {{"meswin", 40, 456}, {face, 40, 456}});
  s.texts.push_back(text("line 1", line1, 320, 516, 32, kWhiteText));
  s.checks.push_back({CheckKind::InZone, "line 1", "meswin", "text"});
  if (line2[0] != '\0') {
    s.texts.push_back(text("line 2", line2, 320, 558, 32, kWhiteText));
    s.checks.push_back({CheckKind::InZone, "line 2", "meswin", "text"});
  }
}

Screen songNotice() {
  Screen s{"song_notice", {{"levelup", 0, 0}, {"cd_waku", 440, 52}, {"cd_07", 440, 52}, {"new", 740, 2}}, {}, {}};
  s.checks.push_back({CheckKind::Apart, "new", "cd_07", ""});
  addNoticeMessage(s, "face05", "新曲です！", "つぎのライブからごりようかのうです");
  return s;
}

// The story's button scaled into (400, 120) - (880, 450).
Screen storyNotice() {
  Screen s{"story_notice", {{"levelup", 0, 0}, {"stbtn4", 400, 120, 480, 330}, {"new", 780, 70}}, {}, {}};
  s.checks.push_back({CheckKind::Apart, "new", "stbtn4", ""});
  addNoticeMessage(s, "face00", "あたらしいストーリーがあそべるようになったよ！", "");
  return s;
}

Screen hypeItemNotice() {
  Screen s{"hype_item_notice", {{"levelup", 0, 0}, {"ageage_waku", 440, 232}, {"ageage1", 440, 232}, {"new", 740, 182}}, {}, {}};
  s.checks.push_back({CheckKind::Apart, "new", "ageage1", ""});
  addNoticeMessage(s, "face06", "アゲアゲアイテムを手に入れました！", "つぎのライブからつかえますよ。");
  return s;
}

// The live's first frame: the stage, the score, "LIVE START!" and the song's title.
Screen liveOpening() {
  Screen s{"live_opening", {{"stage4", 0, 0}, {"score", 12, 12}, {"mk_live", 1172, 16}, {"livestart", 318, 112}, {"cdt_03", 400, 440}},
           {text("score value", "8888888888", 72, 28, 32, kPointsColour)},
           {{CheckKind::Apart, "cdt_03", "livestart", ""}, {CheckKind::Centred, "score value", "score", "value"}}};
  return s;
}

// The pre-live title card over one of its backgrounds.
Screen preLiveTitle() {
  return {"pre_live_title", {{"fbg2", 0, 0}, {"catch3_07", 0, 0}}, {}, {}};
}

}  // namespace

void addNoticeScreens(std::vector<Screen>& all) {
  all.push_back(songNotice());
  all.push_back(storyNotice());
  all.push_back(hypeItemNotice());
  all.push_back(liveOpening());
  all.push_back(preLiveTitle());
}

}  // namespace content

// The live's screens for the layout check: the member appeal, the appeal,
// rhythm section 1 and its bonus, the stage section, the glow-stick bar, the
// results and the rank-up display, each at the moment most is on screen.
#include <cstdio>

#include "content/layout_parts.h"

namespace content {
namespace {

// The live's head-up display: "score" with the ten-digit value, the mode mark.
void addHud(Screen& s) {
  s.layers.insert(s.layers.end(), {{"score", 12, 12}, {"mk_live", 1172, 16}});
  s.texts.push_back(text("score value", "8888888888", 72, 28, 32, kPointsColour));
  s.checks.push_back({CheckKind::Centred, "score value", "score", "value"});
}

// A timed heart at x with its ring d frames before the target, as every heart
// section draws it: the frame at (x - 100, 260), ring 20 - d at (x - c, 360 - c).
void addHeart(Screen& s, int x, int d) {
  int c = 5 * d + 100;
  char ring[24];
  std::snprintf(ring, sizeof ring, "heart_waku%02d", 20 - d);
  s.layers.insert(s.layers.end(), {{"heart_waku", x - 100, 260}, {ring, x - c, 360 - c}});
}

}  // namespace

void addLiveScreens(std::vector<Screen>& all) {
  // The member appeal: the character risen onto the stage, its banner and the first heart.
  Screen member{"live_member_appeal", {{"stage4", 0, -240}, {"start0_00", 312, 0}, {"memberap", 318, 480}}, {}, {}};
  addHeart(member, 200, 20);
  addHud(member);
  member.checks.push_back({CheckKind::Apart, "memberap", "heart_waku00", ""});
  all.push_back(member);

  // The appeal with both hearts on screen, one of them hit.
  Screen appeal{"live_appeal", {{"stage5", 0, 0}, {"app0_00", 0, 0}, {"heart_hit", 100, 260}}, {}, {}};
  addHeart(appeal, 1080, 10);
  addHud(appeal);
  all.push_back(appeal);

  // Rhythm section 1 before its first beat: the banner, the target and the ten
  // buttons waiting at the chart points of song 0.
  Screen rhythm{"live_rhythm", {{"stage6", 0, 0}, {"kira0_00", 0, 0}, {"mtarget0", 596, 496}}, {}, {}};
  static const int points[10][2] = {{1120, 420}, {1160, 480}, {1180, 540}, {1160, 600}, {1120, 660},
                                    {160, 660},  {120, 600},  {100, 540},  {120, 480},  {160, 420}};
  for (const auto& p : points) rhythm.layers.push_back({"heart_btn", p[0] - 40, p[1] - 40});
  rhythm.layers.push_back({"rythm", 296, 480});
  addHud(rhythm);
  rhythm.checks.push_back({CheckKind::Apart, "rythm", "heart_btn", ""});
  all.push_back(rhythm);

  // The end of a rhythm section with its bonus picture on the stage.
  Screen bonus{"live_rhythm_bonus", {{"stage9", 0, 0}, {"kirc0_10", 0, 0}, {"perfect", 24, 376}, {"heart_btn", 600, 500}}, {}, {}};
  addHud(bonus);
  all.push_back(bonus);

  // The stage section's first frames: the title over the stage and the first heart.
  Screen stage{"live_stage", {{"stage7", 0, 0}, {"sorc0_00", 0, 0}, {"sorpn0", 0, 0}, {"mkdrama", 165, 540}}, {}, {}};
  addHeart(stage, 200, 20);
  addHud(stage);
  stage.checks.push_back({CheckKind::Apart, "mkdrama", "heart_waku00", ""});
  all.push_back(stage);

  // The glow-stick bar half full, with its call to press.
  Screen bar{"live_glowstick_bar", {{"stage8", 0, 0}, {"cyr0_00", 0, 0}, {"cbar08", 0, 520}, {"cymes1", 379, 630}}, {}, {}};
  addHud(bar);
  bar.checks.push_back({CheckKind::Apart, "cymes1", "cbar08", ""});
  all.push_back(bar);

  // The results: three lines over the finished stage, the tally at the bottom right.
  Screen results{"live_results", {{"stage2", 0, 0}, {"res0_10", 300, 0}}, {}, {}};
  static const char* const plates[3] = {"pt_code", "pt_kirra", "pt_result"};
  static const int plateY[3] = {240, 360, 80};
  for (int i = 0; i < 3; ++i) {
    results.layers.push_back({plates[i], 140, plateY[i]});
    std::string id = std::string(plates[i]) + " value";
    results.texts.push_back(text(id, "8888888888", 204, plateY[i] + 54, 32, kPointsColour));
    results.checks.push_back({CheckKind::Centred, id, plates[i], "value"});
  }
  results.texts.push_back(text("tally", "マーク×12", 1080, 680, 24, bgr(0xFF00FF)));
  all.push_back(results);

  // The rank-up display over the results, the rank rising.
  Screen rank{"live_rank_up",
              {{"stage2", 0, 0}, {"res0_10", 300, 0}, {"pt_result", 140, 80}, {"status", 0, 0}, {"myt_iclass1", 64, 276},
               {"rankup", 412, 470}},
              {text("gain", "8888888888", 204, 134, 32, kPointsColour), rankName(292, 482),
               text("rank points", "8888888888", 204, 530, 32, kPointsColour),
               text("to next", "8888888888", 204, 600, 32, kRemainingColour)},
              {{CheckKind::Centred, "gain", "pt_result", "value"},
               {CheckKind::Centred, "rank points", "status", "points"},
               {CheckKind::Centred, "to next", "status", "next"},
               {CheckKind::Apart, "rank name", "rankup", ""},
               {CheckKind::Apart, "rank points", "rankup", ""}}};
  all.push_back(rank);
}


}  // namespace content

// Scenario files: each tests/scenarios/NAME.scenario is a whole run of the
// headless twin (a starting save, the shared script to the main menu, input
// at times relative to the title or the menu) whose log lines and save file
// must read exactly as NAME.expected. `make golden` writes the expected
// files anew. The format is in tests/support/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "resources/menu109.h"
#include "support/golden.h"
#include "support/save_summary.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using namespace fixtures;

namespace {

const fs::path SCENARIO_DIR = fs::path(SORABENI_SOURCE_DIR) / "tests" / "scenarios";

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(SCENARIO_DIR, ec))
    if (e.path().extension() == ".scenario") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Menu commands by name, so scenario files say "menu CMD_DATA_RESET".
const std::pair<const char*, int> COMMAND_NAMES[] = {
    {"CMD_ABOUT", CMD_ABOUT},
    {"CMD_QUIT", CMD_QUIT},
    {"CMD_MUSIC", CMD_MUSIC},
    {"CMD_SOUND", CMD_SOUND},
    {"CMD_VOLUME_7", CMD_VOLUME_7},
    {"CMD_VOLUME_1", CMD_VOLUME_1},
    {"CMD_VOLUME_MUTE", CMD_VOLUME_MUTE},
    {"CMD_SPEED_SLOW", CMD_SPEED_SLOW},
    {"CMD_SPEED_NORMAL", CMD_SPEED_NORMAL},
    {"CMD_SPEED_FAST", CMD_SPEED_FAST},
    {"CMD_SPEED_NONE", CMD_SPEED_NONE},
    {"CMD_NO_CLICK_WAIT", CMD_NO_CLICK_WAIT},
    {"CMD_FULL_SCREEN", CMD_FULL_SCREEN},
    {"CMD_WINDOW", CMD_WINDOW},
    {"CMD_HOW_TO_PLAY", CMD_HOW_TO_PLAY},
    {"CMD_MAKER_PAGE", CMD_MAKER_PAGE},
    {"CMD_DATA_RESET", CMD_DATA_RESET},
    {"CMD_SUBTITLES_OFF", CMD_SUBTITLES_OFF},
};

// "menu CMD_NAME" -> "menu ID"; every other verb as it is.
bool withCommandIds(std::string& verb, std::string& error) {
  if (verb.rfind("menu CMD_", 0) != 0) return true;
  std::string name = verb.substr(5);
  for (const auto& [n, id] : COMMAND_NAMES)
    if (name == n) {
      verb = "menu " + std::to_string(id);
      return true;
    }
  error = "unknown command " + name;
  return false;
}

// A parsed scenario file.
struct ScenarioFile {
  Scenario scenario;
  int until = -1;
  std::string logFrom = "0";             // anchor of the kept log lines
  std::vector<std::string> logPrefixes;  // empty: every line
  bool hasSave = false;
  SaveRecord save{};
  int menuAnchor = -1;
};

bool anchorTime(const ScenarioFile& f, const std::string& word, int& ms, std::string& error) {
  std::string anchor = word, offset = "0";
  if (size_t plus = word.find('+'); plus != std::string::npos) {
    anchor = word.substr(0, plus);
    offset = word.substr(plus + 1);
  }
  int base = 0;
  if (anchor == "title") base = bootTimes().titleClock;
  else if (anchor == "menu") base = f.menuAnchor;
  else if (!anchor.empty() && std::all_of(anchor.begin(), anchor.end(), ::isdigit)) {
    offset = word;
  } else {
    error = "unknown time: " + word;
    return false;
  }
  if (base < 0) {
    error = "\"menu\" before the \"main menu\" line";
    return false;
  }
  ms = base + std::stoi(offset);
  return true;
}

// Directives: save NAME=V..., main menu, until TIME, log [from ANCHOR] PREFIX...;
// every other line is "TIME VERB ARGS".
bool parseLine(ScenarioFile& f, const std::string& line, std::string& error) {
  std::istringstream in(line);
  std::string first;
  if (!(in >> first) || first[0] == '#') return true;
  std::string rest;
  std::getline(in >> std::ws, rest);
  if (first == "save") {
    if (!f.hasSave) f.save = firstStartRecord();
    f.hasSave = true;
    std::istringstream fields(rest);
    for (std::string a; fields >> a;)
      if (!setSaveField(f.save, a, error)) return false;
    return true;
  }
  if (first == "main" && rest == "menu") {
    f.menuAnchor = f.scenario.reachMainMenu();
    return true;
  }
  if (first == "until") return anchorTime(f, rest, f.until, error);
  if (first == "log") {
    std::istringstream words(rest);
    for (std::string w; words >> w;) {
      if (w == "from") words >> f.logFrom;
      else f.logPrefixes.push_back(w);
    }
    return true;
  }
  int ms = 0;
  if (!anchorTime(f, first, ms, error) || !withCommandIds(rest, error)) return false;
  f.scenario.at(ms, rest);
  return true;
}

bool kept(const ScenarioFile& f, const std::string& text) {
  if (f.logPrefixes.empty()) return true;
  for (const std::string& p : f.logPrefixes)
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

// The text the expected file holds: the exit code, the kept log lines with
// their times relative to the log's anchor, and the save file in words.
std::string outcome(const ScenarioFile& f, const ScenarioResult& r) {
  int from = 0;
  std::string error;
  anchorTime(f, f.logFrom, from, error);
  std::string anchorName = f.logFrom == "0" ? "" : f.logFrom + "+";
  std::ostringstream out;
  out << "exit " << r.exitCode << "\n--- log from " << f.logFrom << "\n";
  for (const LogLine& l : r.log)
    if (l.ms >= from && kept(f, l.text)) out << anchorName << l.ms - from << " " << l.text << "\n";
  out << "--- save\n" << saveSummary(r.savedRecord());
  return out.str();
}

class ScenarioFiles : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(ScenarioFiles, RunAsTheirExpectedText) {
  REQUIRE_CONTENT();
  const std::string name = GetParam();
  ScenarioFile f;
  std::istringstream lines(readWholeFile((SCENARIO_DIR / (name + ".scenario")).string()));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    std::string error;
    ++number;
    ASSERT_TRUE(parseLine(f, line, error)) << name << ".scenario:" << number << ": " << error;
  }
  ASSERT_GT(f.until, 0) << name << ".scenario has no \"until\" line";
  if (f.hasSave) f.scenario.startingSave(f.save);
  ScenarioResult r = f.scenario.run(f.until);
  EXPECT_TRUE(matchesGolden("tests/scenarios/" + name + ".expected", outcome(f, r)));
}

INSTANTIATE_TEST_SUITE_P(Golden, ScenarioFiles, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) { return info.param; });

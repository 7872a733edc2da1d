// Command line of the headless twin:
//   sorabeni-headless --data DIR --home DIR [--clock "YYYY-MM-DD hh:mm:ss"]
//     [--desktop WxH] [--script FILE] [--until MS] [--shot MS=FILE.png]...
//     [--log FILE] [--audio FILE.wav] [--start-tick MS] [--opener works|missing|fails]
//     [--monkey SEED] [--monkey-menu ID,ID...] [--hang-after MS]
//     [--withhold NAME,NAME...] [--withhold-each DIR
//      [--withhold-each-skip FILE] [--withhold-each-jobs N] [--withhold-each-sample all|families]]
//     [--close-each DIR --close-each-at FROM-TO/STEP]
// Every mistake is reported as one line; the caller exits with code 2.
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

namespace plat {

// Days since 1970-01-01 of a proleptic Gregorian date.
static int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so a leap day comes last in it: January and February belong to
  // the year before, and 2026-01-01 is worked out with y = 2025.
  y -= m <= 2;
  // The 399 makes the division round down for negative years, since C++ division cuts toward zero;
  // yoe then stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The fraction gives the days before a month counted from March: March 0, April (153 + 2) / 5 =
  // 31, January (1530 + 2) / 5 = 306. For m > 2 the -3 wraps in unsigned arithmetic and still
  // comes out right.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. For that date era is 4, yoe
  // 369 and doe 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// 2000 is a leap year by the last test, 2100 is not.
static bool isLeap(unsigned y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Checks the shape first, then the ranges. ms is written only on success, so a refused text leaves
// the earlier clock in place.
bool parseClock(const std::string& text, int64_t& ms) {
  // Exactly "YYYY-MM-DD hh:mm:ss".
  static const char kShape[] = "dddd-dd-dd dd:dd:dd";
  // sizeof counts the closing NUL, hence the -1: the text must have 19 characters.
  if (text.size() != sizeof kShape - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    // A 'd' in the shape wants a digit; the other places want exactly the shape's own character.
    if ((kShape[i] == 'd') != digit || (kShape[i] != 'd' && text[i] != kShape[i])) return false;
  }
  auto num = [&](size_t at, size_t n) {
    // The shape check has left only digits here, so atoi cannot fail, and it reads "08" as decimal
    // 8.
    return static_cast<unsigned>(std::atoi(text.substr(at, n).c_str()));
  };
  unsigned y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
  static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kDays below. Years from 1970 on keep the result
  // from going negative.
  if (y < 1970 || mo < 1 || mo > 12 || d < 1) return false;
  if (d > kDays[mo - 1] + (mo == 2 && isLeap(y) ? 1 : 0)) return false;
  if (h > 23 || mi > 59 || s > 59) return false;
  // For "2026-01-01 10:00:00" this is 20454 days * 86400 + 36000 = 1767261600 seconds.
  int64_t secs = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
  ms = secs * 1000;
  return true;
}

static bool parseDesktop(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  uint32_t a = 0, b = 0;
  // The missing 'x' is tested first, because npos + 1 would wrap to 0. The split is at the first
  // 'x', so "800x600x2" fails on the height "600x2".
  if (x == std::string::npos || !headless::parseDecimal(s.substr(0, x), a) ||
      !headless::parseDecimal(s.substr(x + 1), b))
    return false;
  if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

static bool parseShot(const std::string& s, HeadlessShot& shot) {
  size_t eq = s.find('=');
  // Splits at the first '=', so the path may hold more of them; an empty path is refused here.
  if (eq == std::string::npos || eq + 1 >= s.size()) return false;
  shot.path = s.substr(eq + 1);
  // The path is already stored when a bad time makes this fail, so the caller must not use the
  // shot after false.
  return headless::parseDecimal(s.substr(0, eq), shot.at, kMaxVirtualMs);
}

// "ID,ID,...": command ids of the menu.
static bool parseIdList(const std::string& s, std::vector<int>& out) {
  // A repeated option replaces the list, whereas parseNameList adds to its own.
  out.clear();
  size_t at = 0;
  for (;;) {
    size_t comma = s.find(',', at);
    uint32_t id = 0;
    // Without a further comma the count is npos - at, which substr cuts to the end of the text.
    // parseDecimal refuses an empty piece, so "", "5," and "5,,6" all fail.
    if (!headless::parseDecimal(s.substr(at, comma - at), id, 65535)) return false;
    out.push_back(static_cast<int>(id));
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}

// "NAME,NAME,...": archive entry names.
static bool parseNameList(const std::string& s, std::vector<std::string>& out) {
  // The <= lets one pass run at the very end of the text, so that an empty value or the empty name
  // after the comma in "a," is seen and refused.
  for (size_t at = 0; at <= s.size();) {
    size_t comma = s.find(',', at);
    std::string name = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (name.empty()) return false;
    out.push_back(name);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return true;
}

// "FROM-TO/STEP": the moments of the close sweep, in virtual ms.
static bool parseMoments(const std::string& s, HeadlessOptions& out) {
  size_t dash = s.find('-'), slash = s.find('/');
  // The order check keeps slash - dash - 1 below from wrapping. "0-5000/250" gives from 0, to
  // 5000, step 250.
  if (dash == std::string::npos || slash == std::string::npos || slash < dash) return false;
  // Each number goes straight into out, so a failure can leave some of them changed. FROM may
  // equal TO, but a step of 0 is refused.
  return headless::parseDecimal(s.substr(0, dash), out.closeEachFrom, kMaxVirtualMs) &&
         headless::parseDecimal(s.substr(dash + 1, slash - dash - 1), out.closeEachTo, kMaxVirtualMs) &&
         headless::parseDecimal(s.substr(slash + 1), out.closeEachStep, kMaxVirtualMs) &&
         out.closeEachFrom <= out.closeEachTo && out.closeEachStep > 0;
}

// Paths are taken relative to the folder the twin was started in, since the
// run itself works inside the data folder.
static std::string absolute(const std::string& path) {
  // An empty path stays empty, because the checks further down read it as an option not given.
  if (path.empty() || path[0] == '/') return path;
  return joinPath(currentDirectory(), path);
}

// Scripts are small; a larger one (or an endless stream) is refused as unreadable.
static constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// Reads the options in pairs, then checks which may go together, makes paths absolute and loads
// the skip list and the script. It stops at the first mistake with error set; out may be partly
// filled by then.
bool parseHeadlessOptions(int argc, char** argv, HeadlessOptions& out, std::string& error) {
  out = HeadlessOptions{};
  // The default start time, which --clock overwrites.
  parseClock("2026-01-01 10:00:00", out.clockBaseMs);
  bool haveData = false, haveHome = false, haveMoments = false;
  std::string skipPath;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    // An option takes exactly one value, so a last word with nothing after it is a mistake.
    if (i + 1 >= argc) {
      error = "option " + opt + " needs a value";
      if (opt.rfind("--", 0) != 0) error = "unexpected argument '" + headless::cutForMessage(opt) + "'";
      return false;
    }
    // The next word is taken as the value even if it begins with "--".
    std::string val = argv[++i];
    bool ok = true;
    if (opt == "--data") {
      out.dataDir = val;
      haveData = true;
    } else if (opt == "--home") {
      out.homeDir = val;
      haveHome = true;
    } else if (opt == "--clock")
      ok = parseClock(val, out.clockBaseMs);
    else if (opt == "--desktop")
      ok = parseDesktop(val, out.desktopW, out.desktopH);
    else if (opt == "--script")
      out.scriptPath = val;
    else if (opt == "--until") {
      ok = headless::parseDecimal(val, out.untilMs, kMaxVirtualMs);
      // Tells "--until 0" from no --until at all.
      out.hasUntil = true;
    } else if (opt == "--shot") {
      // --shot may be repeated; each one adds an entry, which is parsed in place.
      out.shots.emplace_back();
      ok = parseShot(val, out.shots.back());
    } else if (opt == "--log")
      out.logPath = val;
    else if (opt == "--audio")
      out.audioPath = val;
    else if (opt == "--start-tick")
      ok = headless::parseDecimal(val, out.startTick);
    else if (opt == "--opener") {
      // Both flags are set anew each time, so the last --opener wins.
      ok = val == "works" || val == "missing" || val == "fails";
      out.openerMissing = val == "missing";
      out.openerFails = val == "fails";
    } else if (opt == "--monkey") {
      ok = headless::parseDecimal(val, out.monkeySeed);
      out.monkey = true;
    } else if (opt == "--monkey-menu")
      ok = parseIdList(val, out.monkeyMenu);
    else if (opt == "--hang-after")
      ok = headless::parseDecimal(val, out.hangAfterMs, kMaxVirtualMs) && out.hangAfterMs > 0;
    else if (opt == "--withhold")
      ok = parseNameList(val, out.withhold);
    else if (opt == "--withhold-each")
      out.withholdEachDir = val;
    else if (opt == "--withhold-each-skip")
      skipPath = val;
    else if (opt == "--withhold-each-sample")
      ok = (out.withholdEachFamilies = val == "families") || val == "all";
    else if (opt == "--close-each")
      out.closeEachDir = val;
    else if (opt == "--close-each-at") {
      ok = parseMoments(val, out);
      // Lets the check below notice --close-each-at given without --close-each.
      haveMoments = true;
    } else if (opt == "--withhold-each-jobs")
      ok = headless::parseDecimal(val, out.withholdEachJobs, 64) && out.withholdEachJobs > 0;
    else {
      error = "unknown option '" + headless::cutForMessage(opt) + "'";
      return false;
    }
    if (!ok) {
      error = "bad value for " + opt + ": '" + headless::cutForMessage(val) + "'";
      return false;
    }
    // Catches the options that take their text unparsed, such as paths. Later checks can thus
    // treat an empty string as not given.
    if (val.empty()) {
      error = "empty value for " + opt;
      return false;
    }
  }
  if (!haveData) {
    error = "--data DIR is required";
    return false;
  }
  if (!haveHome) {
    error = "--home DIR is required";
    return false;
  }
  out.dataDir = absolute(out.dataDir);
  out.homeDir = absolute(out.homeDir);
  out.logPath = absolute(out.logPath);
  out.audioPath = absolute(out.audioPath);
  for (HeadlessShot& shot : out.shots) shot.path = absolute(shot.path);
  if (!out.withholdEachDir.empty()) {
    // Each fork writes a log and a save of its own.
    if (out.logPath.empty() || !out.audioPath.empty() || !out.shots.empty() || out.monkey) {
      error = "--withhold-each needs --log and takes no --audio, --shot or --monkey";
      return false;
    }
    out.withholdEachDir = absolute(out.withholdEachDir);
  }
  // Either close option brings this check on, and then both must be there.
  if (!out.closeEachDir.empty() || haveMoments) {
    if (out.closeEachDir.empty() || !haveMoments || out.logPath.empty() || !out.audioPath.empty() ||
        !out.shots.empty() || out.monkey || !out.withholdEachDir.empty()) {
      error =
          "--close-each DIR needs --close-each-at and --log, and takes no --audio, --shot, --monkey or "
          "--withhold-each";
      return false;
    }
    out.closeEachDir = absolute(out.closeEachDir);
  }
  std::string skipText;
  if (!skipPath.empty()) {
    if (!readFile(absolute(skipPath), skipText, kMaxScriptBytes, TooLong::Refuse, FileKinds::Streams)) {
      error = "cannot read the names '" + skipPath + "'";
      return false;
    }
    // One name a line: blank lines are skipped and a last line without a newline still counts, so
    // "a\n\nb" gives a and b.
    for (size_t at = 0; at < skipText.size();) {
      size_t nl = skipText.find('\n', at);
      std::string name = skipText.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
      if (!name.empty()) out.withholdEachSkip.push_back(name);
      at = nl == std::string::npos ? skipText.size() : nl + 1;
    }
  }
  // The path is used as typed, so it is looked up from the folder current during this call.
  if (!out.scriptPath.empty() &&
      !readFile(out.scriptPath, out.scriptText, kMaxScriptBytes, TooLong::Refuse, FileKinds::Streams)) {
    error = "cannot read the script '" + out.scriptPath + "' (missing, unreadable or over 64 MiB)";
    return false;
  }
  return true;
}

}  // namespace plat

// One monkey run: spawns the twin with its log on a pipe, follows the log
// line by line (lives, scenes, boxes, heap at the main menu), stops the run
// with SIGTERM after its last live and judges how it ended.
#include "soak/soak_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// Turns one run of a child process into a SoakReport and can check afterwards that the recorded
// input gives the same log again. In runSoak, LineReader cuts the pipe into lines, and each is
// copied to log.txt and handed to LogFollower, which updates the report and writes the input
// script. The loop reads lives and heapAtEnd back from that report to decide when to stop the
// child. Only after the child has been waited for does judgeEnd add faults from its exit status
// and stderr. checkReplay works from the files a finished run left, so it must come after runSoak.
extern char** environ;

namespace {

// The commands the monkey may send: every item of the menu bar except quit
// and the music and sound switches, since the run's lives and scenes are
// read from the music and sounds the log shows.
const char kMenuCommands[] =
    "104,32774,32775,32776,32777,32778,32779,32780,32781,32782,32783,32784,32785,"
    "32786,32787,32788,32789,32791,32792,32799";

// Music tracks and the scenes they open.
std::string sceneOfTrack(int track) {
  // A track that is not listed gives "", which music() takes as no scene at all; tracks 6 to 13
  // all count as the one scene "song".
  switch (track) {
    case 2: return "main menu";
    case 3: return "character select / story list";
    case 4: return "outfit select";
    case 5: return "story";
    case 14: return "pre-live";
    case 15: return "celebration";
    case 18: return "gacha shop";
    case 19: return "results";
    case 20: return "theater / my room / finish";
    case 21: return "gallery";
    case 22: return "ending";
    default: return track >= 6 && track <= 13 ? "song" : "";
  }
}

// The main menu's buttons in their order.
const char* const kMenuChoices[] = {"daily live", "story lives", "my room",
                                    "gacha shop", "replay theater", "gallery"};

// Right and bottom lie outside the rectangle, as buttonAt tests them.
struct Rect { int left, top, right, bottom; };

// What earlier log lines leave behind for later ones. inMainMenu changes only on a buttons line,
// so it still holds when the click that answers that wait is logged.
struct LogState {
  int track = 0;                // the music track opened last
  std::vector<Rect> buttons;    // of the latest button wait
  bool inMainMenu = false;      // that wait is the main menu's
};

// The log writes the backslash doubled, so the text searched for is six characters long and the
// digits start at +6: music open "data\\19" gives 19. Without a match the result is 0, which is no
// scene.
int trackOf(const std::string& what) {
  // music open "data\\NN" ok
  size_t at = what.find("data\\\\");
  if (at == std::string::npos) return 0;
  return std::atoi(what.c_str() + at + 6);
}

// Only the part before the first ';' is read, or all of it if there is none. "10 20 110 60,10 70
// 110 100;..." gives two rectangles; a piece without four numbers is skipped.
std::vector<Rect> parseButtons(const std::string& list) {
  std::vector<Rect> out;
  std::istringstream in(list.substr(0, list.find(';')));
  std::string one;
  while (std::getline(in, one, ',')) {
    Rect r{};
    if (std::sscanf(one.c_str(), "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom) == 4) out.push_back(r);
  }
  return out;
}

// Gives the index of the first button that holds the point, or -1. With left 10 and right 110, x =
// 109 hits and x = 110 misses.
int buttonAt(const std::vector<Rect>& buttons, int x, int y) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Rect& r = buttons[i];
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<int>(i);
  }
  return -1;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A box that tells of something broken rather than a choice of the player's.
bool isErrorBox(const std::string& box) {
  for (const char* word : {"Error", "error", "not found", "エラー"})
    if (box.find(word) != std::string::npos) return true;
  return false;
}

// SIGINT or SIGTERM to the soak: the run is ended as after its last live
// and reported with what it reached.
volatile sig_atomic_t stopAsked = 0;
// Only sets the flag, as little else is allowed in a signal handler; the loop in runSoak sends the
// signal on to the child.
void onStop(int) { stopAsked = 1; }

// Keeps references to the report, the settings and the script, so all three must outlive it. Lines
// must come in log order, since the meaning of a click or heap line depends on the music and
// buttons lines before it.
class LogFollower {
 public:
  LogFollower(SoakReport& report, const SoakSettings& settings, std::ofstream& script)
      : r_(report), settings_(settings), script_(script) {}

  void line(const std::string& text) {
    size_t space = text.find(' ');
    if (space == std::string::npos) return;
    // Set before the line is handled, so that an error box is reported with its own time. Lines of
    // other kinds still move the time on.
    r_.virtualMs = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    std::string what = text.substr(space + 1);
    if (startsWith(what, "monkey ")) monkey(text.substr(0, space), what.substr(7));
    else if (startsWith(what, "music open ")) music(trackOf(what));
    else if (startsWith(what, "buttons ")) buttons(what.substr(8));
    else if (startsWith(what, "heap ")) heap(std::atoll(what.c_str() + 5));
    else if (startsWith(what, "box ")) box(what.substr(4));
  }

 private:
  void monkey(const std::string& ms, const std::string& action) {
    // "1200 monkey click 50 40" becomes "1200 click 50 40" in the script that checkReplay passes
    // to --script.
    script_ << ms << ' ' << action << '\n';
    int x = 0, y = 0;
    if (st_.inMainMenu && std::sscanf(action.c_str(), "click %d %d", &x, &y) == 2) {
      // Scenes such as "daily live" have no track in sceneOfTrack, so they are known only by the
      // menu button that was clicked. The index follows the order of kMenuChoices.
      int choice = buttonAt(st_.buttons, x, y);
      if (choice >= 0 && choice < 6) r_.scenes[kMenuChoices[choice]]++;
    }
  }
  void music(int track) {
    st_.track = track;
    std::string scene = sceneOfTrack(track);
    if (!scene.empty()) r_.scenes[scene]++;
    if (track == 19) r_.lives++;  // the results of a live (a recording ends without them)
  }
  void buttons(const std::string& list) {
    st_.buttons = parseButtons(list);
    // Track 2 alone is not enough: a wait with any other number of buttons is not taken for the
    // main menu.
    st_.inMainMenu = st_.track == 2 && st_.buttons.size() == 6;
  }
  void heap(int64_t bytes) {
    // Figures from other waits would not be comparable, so they are dropped.
    if (!st_.inMainMenu) return;
    r_.menuHeap.emplace_back(r_.lives, bytes);
    // The -1 in heapAtEnd marks it as unset, so later figures do not replace the first. runSoak
    // waits for this value before it stops the child.
    if (r_.lives >= settings_.lives && r_.heapAtEnd < 0) r_.heapAtEnd = bytes;
  }
  void box(const std::string& text) {
    r_.boxes[text]++;
    // The count is raised first, so 1 means the first showing: the same error text adds one fault
    // however often it returns.
    if (isErrorBox(text) && r_.boxes[text] == 1) r_.faults.push_back("error box at " + std::to_string(r_.virtualMs) + " ms: " + text);
  }

  SoakReport& r_;
  const SoakSettings& settings_;
  std::ofstream& script_;
  LogState st_;
};

// Reads whole lines from fd as they come; false at the end or after
// `quietSeconds` without a byte.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  enum Result { Line, End, Quiet, Interrupted };
  Result next(std::string& line, int quietSeconds) {
    for (;;) {
      // One read may bring several lines, so the buffer is emptied before polling again. After "1
      // a\n2 b\n3" two lines are returned, and the "3" waits for its newline.
      size_t nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return Line;
      }
      pollfd p{fd_, POLLIN, 0};
      int ready = poll(&p, 1, quietSeconds * 1000);
      // Handed to the caller rather than retried, so that it can look at stopAsked.
      if (ready < 0 && errno == EINTR) return Interrupted;
      if (ready == 0) return Quiet;
      char chunk[65536];
      ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      // A closed pipe reads as 0 bytes. Text after the last newline is not returned.
      if (n <= 0) return End;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int fd_;
  std::string buffer_;
};

// A file that cannot be opened gives an empty string.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The marks are tried in this order, not by their place in the text, and the result is the rest of
// the line from the mark on.
std::string sanitizerReport(const std::string& errors) {
  for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"}) {
    size_t at = errors.find(mark);
    if (at != std::string::npos) return errors.substr(at, errors.find('\n', at) - at);
  }
  return "";
}

void judgeEnd(SoakReport& r, bool stoppedByUs, const std::string& errors) {
  std::string report = sanitizerReport(errors);
  if (!report.empty()) r.faults.push_back("sanitizer: " + report);
  std::string lastError = errors.substr(0, errors.find('\n'));
  // SIGKILL is what runSoak sends after a silence, and it has already added the hang fault then; a
  // second one for the same event is avoided here.
  if (r.signal != 0 && r.signal != SIGKILL) {
    r.faults.push_back("crash: signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")");
  } else if (r.exitCode == 3) {
    // Exit code 3 covers several reasons, and the text on stderr tells a hang from the others.
    bool hang = errors.find("hang:") != std::string::npos || errors.find("busy wait") != std::string::npos;
    r.faults.push_back(std::string(hang ? "hang: " : "stopped by the twin: ") + lastError);
  } else if (r.exitCode != 0 && r.signal == 0) {
    r.faults.push_back("exit code " + std::to_string(r.exitCode) + (lastError.empty() ? "" : ": " + lastError));
  } else if (!stoppedByUs) {
    // Even exit code 0 is a fault if nobody asked the child to stop.
    r.faults.push_back("the run ended by itself after " + std::to_string(r.lives) + " lives");
  }
}

}  // namespace

// A life may have several figures or none. For an even count the upper of the two middle ones is
// taken: 5, 6, 7, 9 gives 7.
int64_t medianMenuHeap(const SoakReport& r, int from, int to) {
  std::vector<int64_t> figures;
  for (const auto& [lives, bytes] : r.menuHeap)
    if (lives >= from && lives <= to) figures.push_back(bytes);
  if (figures.empty()) return -1;
  std::nth_element(figures.begin(), figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2), figures.end());
  return figures[figures.size() / 2];
}

// The names must match those in sceneOfTrack and kMenuChoices letter for letter, as they are
// looked up as keys of the report's scenes.
const std::vector<std::string>& everyScene() {
  static const std::vector<std::string> scenes = {
      "main menu",       "daily live",   "story lives",     "my room",          "gacha shop",
      "replay theater",  "gallery",      "character select / story list", "outfit select",
      "pre-live",        "song",         "results",         "story"};
  return scenes;
}

SoakReport runSoak(const SoakSettings& settings, uint32_t seed) {
  namespace fs = std::filesystem;
  SoakReport r;
  r.seed = seed;
  r.folder = settings.workDir + "/seed-" + std::to_string(seed);
  // Nothing from an earlier run of this seed may remain, or the new run would start from a used
  // home. These calls throw if the file system refuses.
  fs::remove_all(r.folder);
  fs::create_directories(r.folder + "/home");
  r.logPath = r.folder + "/log.txt";
  r.errPath = r.folder + "/stderr.txt";
  r.scriptPath = r.folder + "/replay.script";
  std::vector<std::string> args = {settings.headless, "--data", settings.dataDir, "--home",
                                   r.folder + "/home", "--monkey", std::to_string(seed),
                                   "--monkey-menu", kMenuCommands, "--hang-after",
                                   std::to_string(settings.hangAfterMs)};
  std::ostringstream command;
  for (const std::string& a : args) command << (&a == &args[0] ? "" : " ") << a;
  r.reproduce = command.str();

  int out[2];
  if (pipe(out) != 0) {
    r.faults.push_back("cannot make a pipe");
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // Otherwise the child would hold a reading end of its own output pipe.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, r.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until the spawn is done.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // posix_spawn returns the error number itself, which is why rc and not errno goes to strerror
  // below.
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With a writing end still open here, the reader would never see the end of the pipe.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    r.faults.push_back("cannot start " + settings.headless + ": " + strerror(rc));
    return r;
  }

  std::ofstream log(r.logPath), script(r.scriptPath);
  script << "# monkey seed " << seed << ": replay with --script " << r.scriptPath << "\n";
  LogFollower follower(r, settings, script);
  LineReader reader(out[0]);
  bool stopped = false;
  std::string line;
  struct sigaction stop {};
  // The flags stay 0, without SA_RESTART; a signal makes poll fail with EINTR, and the reader
  // returns Interrupted.
  stop.sa_handler = onStop;
  sigemptyset(&stop.sa_mask);
  for (int sig : {SIGINT, SIGTERM}) sigaction(sig, &stop, nullptr);
  bool stoppedEarly = false;
  for (;;) {
    LineReader::Result got = reader.next(line, settings.quietWallSeconds);
    if (got == LineReader::End) break;
    if (got == LineReader::Interrupted) {
      if (stopAsked && !stopped) {
        // The loop reads on until End, so the lines logged while closing are kept and the child
        // cannot block on a full pipe.
        kill(pid, SIGTERM);
        stopped = stoppedEarly = true;
      }
      continue;
    }
    if (got == LineReader::Quiet) {
      r.faults.push_back("hang: no log line for " + std::to_string(settings.quietWallSeconds) +
                         " s of wall time after " + std::to_string(r.virtualMs) + " ms");
      // No more lines are awaited from a silent child, so it is killed outright and the wait below
      // can finish.
      kill(pid, SIGKILL);
      stopped = true;
      break;
    }
    log << line << '\n';
    follower.line(line);
    // Reaching the number of lives is not enough: with 200 lives, the run goes on after the 200th
    // results until the main menu has logged its heap.
    if (!stopped && r.lives >= settings.lives && r.heapAtEnd >= 0) {
      kill(pid, SIGTERM);  // the window closes, the game saves and ends
      stopped = true;
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this child alone, so the peak memory of one seed does not mix with
  // that of another.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  r.peakRssKb = usage.ru_maxrss;
  // Just one of the two is set: a child ended by a signal keeps exitCode at -1, which judgeEnd
  // relies on.
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  judgeEnd(r, stopped, readWhole(r.errPath));
  // A run cut short counts as failed even if it closed normally.
  if (stoppedEarly) r.faults.push_back("stopped from outside after " + std::to_string(r.lives) + " lives");
  script << "# the run ended at " << r.virtualMs << " ms (use --until " << r.virtualMs << ")\n";
  return r;
}

namespace {

// The log lines before `untilMs`, without the monkey's own lines.
std::vector<std::string> linesBefore(const std::string& path, uint32_t untilMs) {
  std::vector<std::string> out;
  std::istringstream in(readWhole(path));
  for (std::string line; std::getline(in, line);) {
    // Relies on times that do not go backwards. With untilMs 5000, a line at 4999 is kept and the
    // first at 5000 ends the list.
    if (std::strtoul(line.c_str(), nullptr, 10) >= untilMs) break;
    std::string what = line.substr(line.find(' ') + 1);
    // Buttons and heap lines are left out as well, so a difference in them does not count against
    // the replay.
    if (startsWith(what, "monkey ") || startsWith(what, "buttons ") || startsWith(what, "heap ")) continue;
    out.push_back(line);
  }
  return out;
}

}  // namespace

// Runs in a home of its own, so the replay starts as fresh as the run did, and waits without a
// time limit. The verdict comes from the two logs alone.
std::string checkReplay(const SoakSettings& settings, const SoakReport& run, uint32_t untilMs) {
  std::string folder = run.folder + "/replay", log = folder + "/log.txt";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "/home");
  std::vector<std::string> args = {settings.headless, "--data", settings.dataDir, "--home", folder + "/home",
                                   "--script", run.scriptPath, "--until", std::to_string(untilMs),
                                   "--log", log};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, (folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return "cannot start the replay";
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  std::vector<std::string> original = linesBefore(run.logPath, untilMs), replayed = linesBefore(log, untilMs);
  // Goes on to the end of the longer log, so a replay that stops early shows up as "(nothing)".
  // The number reported counts the lines kept by linesBefore, not those of log.txt.
  for (size_t i = 0; i < original.size() || i < replayed.size(); ++i) {
    std::string a = i < original.size() ? original[i] : "(nothing)";
    std::string b = i < replayed.size() ? replayed[i] : "(nothing)";
    if (a != b) return "line " + std::to_string(i + 1) + ": the run logged '" + a + "', its replay '" + b + "'";
  }
  return "";
}

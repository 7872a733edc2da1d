// The live's timing as a player meets it, in the real window with a real
// sound server: a second X client (its own connection, XTest) presses the
// left button at known times while the live's own frame ends, hit input,
// judgement and effects run on the generated content, and the sound server's
// monitor is recorded in the same process (one clock for all: monotonic ms).
// The game's registration of each press comes from its SORABENI_HIT_TRACE.
//   taps    200 taps of 30-120 ms; each frame that newly sees the input held
//           plays "se_hit" as the glow-stick bar does: press to registered,
//           press to the effect's onset at the sink
//   rhythm  a track of kicks (a beat on each), one press per beat at offsets
//           -390..+273 ms from the kick as placed: which offsets (measured
//           against the kick as recorded) the
//           judgement calls a hit (effects off, so only the kicks are heard)
//   hearts  10 timed hearts; a press 30 ms after the picture with the ring on
//           the heart's frame was on screen: the d it was judged at, and that
//           picture's time on screen after the sample that judges d = 0;
//           again with 4 busy processes beside it
//   sweep   30 timed hearts pressed at -290..+203 ms from the ring-on-mark
//           picture on screen: the range judged perfect, and its centre
//   period  rhythm section 1's closing frames, the stage section (its
//           preparation, then its hold and 120 frames) and 150 rhythm frames
//           with the music playing: each frame's period between two presents
//           and its CPU, and the preparation's time (with --period only this,
//           for a run held to two loaded cores)
// Run by bench/live_timing.sh under Xvfb and a private PulseAudio, from a
// folder holding the content (its data.bin chain) and WORK/data/06 written here.
//   live_timing_probe TRACE_FILE [--period]
#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>


#include "assets/archive.h"
#include "monitor_record.h"
#include "assets/music.h"
#include "assets/sound.h"
#include "live/judgement.h"
#include "live/live_assets.h"
#include "live/live_frame.h"
#include "live/live_sections.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "platform/platform.h"
#include "screen/test_hooks.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/pulse_output.h"
#include "platform/sdl/sdl_internal.h"
#include "resources/menu109.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/hit_input.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"

namespace {

constexpr int RATE = monitor::RATE;
constexpr float HEARD = 0.01f;
constexpr int KICK0_MS = 5000;       // the first kick of the track
constexpr int KICK_GAP_MS = 730;     // not a whole number of frames: the frame phase turns
constexpr int BEATS = 40;

double monoMs() { return plat::sdl::monotonicMs(); }  // the recording's clock
void sleepUntil(double ms) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>((ms - ts.tv_sec * 1000.0) * 1e6);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

// ---- the recording of the sink's monitor -------------------------------------
using monitor::captureTimes;
using monitor::deliveries;
using monitor::openMonitor;
using monitor::recorded;
using monitor::recordLock;

// Capture times of every onset: sound after at least quietMs of silence.
std::vector<double> onsets(const std::vector<double>& times, int quietMs) {
  std::vector<double> out;
  size_t quiet = static_cast<size_t>(RATE) * quietMs / 1000;
  size_t run = quiet;
  for (size_t f = 0; f < recorded.size(); ++f) {
    if (std::fabs(recorded[f]) <= HEARD) {
      ++run;
      continue;
    }
    if (run >= quiet) out.push_back(times[f]);
    run = 0;
  }
  return out;
}
double firstAtOrAfter(const std::vector<double>& v, double from, double before) {
  for (double x : v)
    if (x >= from) return x < before ? x : -1;
  return -1;
}

// ---- the kick track ------------------------------------------------------------
std::string kickTrack() {
  const int rate = 44100;
  const int lastMs = KICK0_MS + KICK_GAP_MS * (BEATS + 2);
  const int frames = rate / 1000 * lastMs;
  std::vector<short> pcm(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    int ms = static_cast<int>(int64_t{i} * 1000 / rate);
    bool kick = ms >= KICK0_MS && (ms - KICK0_MS) % KICK_GAP_MS < 40;
    short v = kick ? static_cast<short>(std::lround(0.6 * 32767 * std::sin(2 * M_PI * 1000.0 * i / rate))) : 0;
    pcm[2 * i] = pcm[2 * i + 1] = v;
  }
  return monitor::encodeWithTag(pcm, rate);
}

// ---- the player: a second X client pressing through XTest -----------------------
// Xlib and XTest are opened at run time (their macros would clash with the
// game's names, and no development package is needed).
struct XDisplay;
using OpenDisplay = XDisplay* (*)(const char*);
using Flush = int (*)(XDisplay*);
using FakeButton = int (*)(XDisplay*, unsigned, int, unsigned long);
using FakeMotion = int (*)(XDisplay*, int, int, int, unsigned long);

struct Tap {
  double downAt, upAt;  // when asked for
  double downSent = 0;  // when the press went to the server
};

class Player {
 public:
  bool start(int x, int y) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return false;
    OpenDisplay open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    flush_ = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    button_ = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
    FakeMotion motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
    if (!open || !flush_ || !button_ || !motion) return false;
    display_ = open(nullptr);
    if (!display_) return false;
    motion(display_, -1, x, y, 0);
    flush_(display_);
    thread_ = std::thread([this] { run(); });
    return true;
  }
  void add(double downAt, double upAt) {
    std::lock_guard<std::mutex> hold(lock_);
    taps_.push_back({downAt, upAt});
    wake_.notify_one();
  }
  std::vector<Tap> taken() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<Tap> out = done_;
    done_.clear();
    return out;
  }
  void idleUntilDone() {
    for (;;) {
      {
        std::lock_guard<std::mutex> hold(lock_);
        if (taps_.empty() && !busy_) return;
      }
      SDL_Delay(20);
    }
  }
  void stop() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
      wake_.notify_one();
    }
    thread_.join();
  }

 private:
  void run() {
    for (;;) {
      Tap t;
      {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [this] { return stopping_ || !taps_.empty(); });
        if (taps_.empty()) return;
        t = taps_.front();
        taps_.pop_front();
        busy_ = true;
      }
      sleepUntil(t.downAt);
      t.downSent = monoMs();
      button_(display_, 1, 1, 0);
      flush_(display_);
      sleepUntil(t.upAt);
      button_(display_, 1, 0, 0);
      flush_(display_);
      std::lock_guard<std::mutex> hold(lock_);
      done_.push_back(t);
      busy_ = false;
    }
  }
  FakeButton button_ = nullptr;
  Flush flush_ = nullptr;
  XDisplay* display_ = nullptr;
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Tap> taps_;
  std::vector<Tap> done_;
  bool busy_ = false, stopping_ = false;
};

Player player;

// ---- the game's side ------------------------------------------------------------
void probeProc(const plat::Msg&) {}

// The live's frame end: wait out the frame, present (in the game's order).
void endProbeFrame() { endPlainLiveFrame(); }

// The trace's times: each "look" (a sample of the hit input) and each
// "taken" of the left button (a press registered).
struct TraceTimes {
  std::vector<double> looks, taken;
};
TraceTimes readTrace(const char* path) {
  TraceTimes out;
  std::ifstream in(path);
  std::string word;
  int key = 0;
  double at = 0;
  while (in >> word) {
    if (word == "look") {
      in >> at;
      out.looks.push_back(at);
    } else {
      in >> key >> at;
      if (word == "taken" && key == 0) out.taken.push_back(at);
    }
  }
  return out;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// 200 taps; each new press plays the hit effect (its call times in `plays`).
void runTaps(std::vector<Tap>& taps, std::vector<double>& plays, double& endedAt) {
  std::mt19937 random(33);
  double t = monoMs() + 800;
  for (int i = 0; i < 200; ++i) {
    const double length = 30 + static_cast<int>(random() % 91);
    player.add(t, t + length);
    t += 250 + static_cast<int>(random() % 101);
  }
  const double last = t;
  bool was = false;
  beginFrame();
  while (monoMs() < last + 500) {
    const bool held = isHitInputDown();
    if (held && !was) {
      plays.push_back(monoMs());
      stopAndPlay("se_hit");
    }
    was = held;
    endProbeFrame();
  }
  player.idleUntilDone();
  taps = player.taken();
  endedAt = monoMs();
}

// One press per beat at its offset from the kick as the track places it;
// returns each beat's result.
// The sink's render-ahead as the server reports it, read each rhythm frame:
// the monitor records a frame that much before it is heard.
std::vector<double> sinkAhead;

std::vector<int> runRhythm(double tickToMono, std::vector<double>& pressAt, std::vector<int>& offsets) {
  setSoundEnabled(0);
  liveRecording.song = 0;
  playMusic(6, 0);
  for (int k = 0; k < 400 && plat::mp3PlayState() == 0; ++k) SDL_Delay(5);
  std::vector<int> results;
  for (int k = 0; k < BEATS; ++k) offsets.push_back(-390 + 17 * k);
  std::shuffle(offsets.begin(), offsets.end(), std::mt19937(37));
  beginFrame();
  for (int section = 0; section * RHYTHM_BEATS < BEATS; ++section) {
    const int first = section * RHYTHM_BEATS;
    for (int i = 0; i < RHYTHM_BEATS; ++i) {
      rhythmSchedule[i] = KICK0_MS + KICK_GAP_MS * (first + i);
      liveRecording.rowJudgements[RHYTHM1_FIRST_BEAT + i] = NOT_JUDGED;
    }
    sectionVoicePlayed = 1;
    liveBonusFlag = 1;  // no section bonus in between
    (void)musicClockMs();
    for (int i = 0; i < RHYTHM_BEATS; ++i) {
      const double kick = tickToMono + musicStartTick + rhythmSchedule[i];
      player.add(kick + offsets[first + i], kick + offsets[first + i] + 80);
    }
    while (musicClockMs() < rhythmSchedule[RHYTHM_BEATS - 1] + 400) {
      runRhythmFrame(0, RHYTHM1_FIRST_BEAT);
      if (pulseOutputActive() && pulseOutputSinkLatencyMs() >= 0) sinkAhead.push_back(pulseOutputSinkLatencyMs());
      endProbeFrame();
    }
    for (int i = 0; i < RHYTHM_BEATS; ++i) results.push_back(liveRecording.rowJudgements[RHYTHM1_FIRST_BEAT + i]);
  }
  player.idleUntilDone();
  for (const Tap& t : player.taken()) pressAt.push_back(t.downSent);
  playMusic(0, 0);
  setSoundEnabled(1);
  return results;
}

// Timed hearts. After: the player presses 30 ms after the meeting picture is
// on screen. Sweep: each heart's press at its own offset from the meeting
// picture, aimed from the picture five frames before it (the frames keep an
// absolute schedule) and measured against the meeting picture as shown.
constexpr int HEARTS = 10;
// Ten frames apart: a press judged up to 5 frames late is never early for the next.
int heartTarget(int j) { return 25 + 10 * j; }
constexpr int LAST_FRAME = 25 + 10 * (HEARTS - 1) + 5;
bool sweeping = false;
const int* sweepOffsets = nullptr;
double sampledAt[LAST_FRAME + 1], shownAt[LAST_FRAME + 1];

// The frame end of the live with the flush the wait would begin with done
// first, so that the time after it is when the picture reached the X server.
void endShownFrame(int f) {
  updateScreen(BACK_BUFFER, screenRect);
  plat::sdl::flush(true);
  shownAt[f] = monoMs();
  for (int j = 0; j < HEARTS; ++j) {
    if (!sweeping && heartTarget(j) == f) player.add(shownAt[f] + 30, shownAt[f] + 90);
    if (sweeping && heartTarget(j) - 5 == f) {
      const double at = shownAt[f] + 500 + sweepOffsets[j];
      player.add(at, at + 60);
    }
  }
  endFrameOnSchedule(100);
}

struct HeartRun {
  std::vector<int> results;
  std::vector<double> shownAfterSample;  // the meeting picture on screen - its d = 0 sample
  std::vector<double> pressFromShown;    // the press - the meeting picture on screen
};

HeartRun runHearts(const int* offsets = nullptr) {
  sweeping = offsets != nullptr;
  sweepOffsets = offsets;
  for (int j = 0; j < HEARTS; ++j) liveRecording.rowJudgements[j] = NOT_JUDGED;
  beginFrame();
  for (int f = 0; f <= LAST_FRAME; ++f) {
    copyMaskRectMain(STAGE_SURFACE, 0, screenRect, 0, 0, 0);
    (void)isHitInputDown();  // the frame's sample, which every judgement in it reads
    sampledAt[f] = monoMs();
    for (int j = 0; j < HEARTS; ++j) judgeTimedHeart(j, 200 + 96 * j, heartTarget(j), f);
    endShownFrame(f);
  }
  player.idleUntilDone();
  std::vector<Tap> taps = player.taken();
  HeartRun run;
  for (int j = 0; j < HEARTS; ++j) {
    const int t = heartTarget(j);
    run.results.push_back(liveRecording.rowJudgements[j]);
    run.shownAfterSample.push_back(shownAt[t] - sampledAt[t]);
    if (static_cast<size_t>(j) < taps.size()) run.pressFromShown.push_back(taps[j].downSent - shownAt[t]);
  }
  return run;
}

// Frame periods between two presents, and the stage section's preparation
// (from its call to its first hold frame on screen).
std::vector<double> presentTimes, presentCpu;
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}
void onPresent(int, plat::Rect, int, int) {
  presentTimes.push_back(monoMs());
  presentCpu.push_back(threadCpuMs());
}

struct PeriodRun {
  std::vector<double> periods;
  std::vector<double> cpu;  // the game thread's CPU time between the two presents
  std::vector<int> frame;   // the present that ends each period (0: the rest picture)
  double preparation = 0, preparationCpu = 0;
  double lastRhythmShown = 0;  // the last closing frame of rhythm section 1 on screen
};

// Rhythm section 1's closing frames, as a live has them before the stage
// section: its beats judged and its bonus evaluated, about a second of them.
void runRhythmClosing() {
  const int32_t now = musicClockMs();
  for (int i = 0; i < RHYTHM_BEATS; ++i) {
    rhythmSchedule[i] = now - 2000 - KICK_GAP_MS * (RHYTHM_BEATS - 1 - i);
    liveRecording.rowJudgements[RHYTHM1_FIRST_BEAT + i] = MISSED;
  }
  sectionVoicePlayed = 1;
  liveBonusFlag = 1;
  beginFrame();
  runRhythmFrames(0, RHYTHM1_FIRST_BEAT);
}
PeriodRun runPeriods() {
  setSoundEnabled(0);
  liveRecording.song = 0;
  playMusic(6, 0);
  for (int k = 0; k < 400 && plat::mp3PlayState() == 0; ++k) SDL_Delay(5);
  presentTimes.clear();
  setPresentObserver(onPresent);
  runRhythmClosing();
  const double lastRhythm = presentTimes.empty() ? 0 : presentTimes.back();
  for (int i = 0; i < RHYTHM_BEATS; ++i) {
    rhythmSchedule[i] = KICK0_MS + 2000 + KICK_GAP_MS * i;
    liveRecording.rowJudgements[RHYTHM1_FIRST_BEAT + i] = NOT_JUDGED;
  }
  presentTimes.clear();
  presentCpu.clear();
  const double called = monoMs(), calledCpu = threadCpuMs();
  runStageSection();
  // The rest picture is presented once inside the preparation; the first
  // hold frame is the one after it.
  PeriodRun run;
  if (presentTimes.size() > 2) {
    run.preparation = presentTimes[1] - called;
    run.preparationCpu = presentCpu[1] - calledCpu;
    run.lastRhythmShown = presentTimes[0] - lastRhythm;
  }
  const size_t stageFrames = presentTimes.size();
  sectionVoicePlayed = 1;
  liveBonusFlag = 1;
  for (int k = 0; k < 150; ++k) {
    runRhythmFrame(0, RHYTHM1_FIRST_BEAT);
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
  setPresentObserver(nullptr);
  for (size_t i = 2; i < presentTimes.size(); ++i)
    if (i != stageFrames) {
      run.periods.push_back(presentTimes[i] - presentTimes[i - 1]);
      run.cpu.push_back(presentCpu[i] - presentCpu[i - 1]);
      run.frame.push_back(static_cast<int>(i));
    }
  playMusic(0, 0);
  setSoundEnabled(1);
  return run;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(q * v.size())) - (q > 0 ? 1 : 0))];
}
void printPeriods(const char* label, const PeriodRun& run) {
  std::printf("period %s: %zu frames, median %.1f ms, p99 %.1f ms, longest %.1f ms; stage preparation %.1f ms\n",
              label, run.periods.size(), quantile(run.periods, 0.5), quantile(run.periods, 0.99),
              quantile(run.periods, 1.0), run.preparation);
  std::printf("frame cpu %s: the game thread's CPU per frame median %.2f ms, p99 %.2f ms, most %.2f ms;"
              " the preparation's %.1f ms\n",
              label, quantile(run.cpu, 0.5), quantile(run.cpu, 0.99), quantile(run.cpu, 1.0), run.preparationCpu);
  // Where the time goes: the heaviest and the longest periods by the present
  // that ends them (1 the first hold frame; the stage's frames, then the
  // rhythm frames).
  std::vector<size_t> order(run.cpu.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return run.cpu[a] > run.cpu[b]; });
  std::printf("heaviest frames %s:", label);
  for (size_t k = 0; k < order.size() && k < 6; ++k)
    std::printf(" #%d %.2f ms (period %.1f)", run.frame[order[k]], run.cpu[order[k]], run.periods[order[k]]);
  std::printf("; the last rhythm frame on screen %.1f ms before the rest picture\n", run.lastRhythmShown);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return run.periods[a] > run.periods[b]; });
  std::printf("longest periods %s:", label);
  for (size_t k = 0; k < order.size() && k < 6; ++k)
    std::printf(" #%d %.1f ms (CPU %.2f)", run.frame[order[k]], run.periods[order[k]], run.cpu[order[k]]);
  std::printf("\n");
}

std::vector<pid_t> busyLoops(int n) {
  std::vector<pid_t> pids;
  for (int k = 0; k < n; ++k) {
    pid_t p = fork();
    if (p == 0) {
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1u;
    }
    if (p > 0) pids.push_back(p);
  }
  return pids;
}

std::string list(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const char* tracePath = argc > 1 ? argv[1] : nullptr;
  const bool periodOnly = argc > 2 && std::strcmp(argv[2], "--period") == 0;
  if (!tracePath || !SDL_getenv("SORABENI_HIT_TRACE")) {
    std::printf("usage: SORABENI_HIT_TRACE=FILE live_timing_probe FILE\n");
    return 2;
  }
  plat::makeDirectory("data");
  std::ofstream("data/06", std::ios::binary) << kickTrack();

  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  if (!plat::createMainWindow(sjisText("そら☆べに"), items, count)) {
    std::printf("no window\n");
    return 2;
  }
  plat::setWindowProc(probeProc);
  screenRect = {0, 0, SCREEN_W, SCREEN_H};
  for (int slot = 0; slot <= 5; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
  paintScreen(0, 0x402010, screenRect);
  paintScreen(STAGE_SURFACE, 0x402010, screenRect);
  paintScreen(5, 0x402010, screenRect);
  plat::showMainWindow();
  plat::updateWindow();
  soundSetUp();
  if (!openArchive()) {
    std::printf("no archive here\n");
    return 2;
  }
  waitState = WAIT_NONE;
  speedFactor = 32;
  liveRecording = LiveRecording{};
  liveRecording.character = 0;
  loadLiveAssets(LIVE_MODE);
  loadMarkAssets();
  SdlAudioInfo info = sdlAudioInfo();
  std::printf("output: driver %s, %d Hz, buffer %d frames (%.1f ms), assumed latency %.1f ms\n", info.driver,
              info.rate, info.bufferFrames, info.rate ? 1000.0 * info.bufferFrames / info.rate : 0.0,
              info.outputLatencyMs);
  if (periodOnly) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    printPeriods("loaded", runPeriods());
    std::fflush(stdout);
    plat::exitProcess(0);
  }
  // The game's sound goes to the server straight; the recording is SDL's.
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_AudioDeviceID monitor = openMonitor();
  if (!monitor) {
    std::printf("no monitor to record: %s\n", SDL_GetError());
    return 2;
  }
  SDL_PauseAudioDevice(monitor, 0);
  // A capture stream of a fresh server delivers its first frames a second or
  // two after it opens: measure only once the recording runs.
  for (int k = 0; k < 600; ++k) {
    {
      std::lock_guard<std::mutex> hold(recordLock);
      if (!deliveries.empty()) break;
    }
    SDL_Delay(10);
  }
  SDL_Delay(200);
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(plat::sdl::st.window, &wx, &wy);
  if (!player.start(wx + 640, wy + plat::menuBarHeight() + 360)) {
    std::printf("no XTest client\n");
    return 2;
  }
  const double tickToMono = monoMs() - plat::tickMs();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  std::vector<Tap> taps;
  std::vector<double> plays;
  double tapsEnded = 0;
  runTaps(taps, plays, tapsEnded);
  std::vector<double> rhythmPresses;
  std::vector<int> offsets;
  std::vector<int> beats = runRhythm(tickToMono, rhythmPresses, offsets);
  const double rhythmEnded = monoMs();
  const HeartRun heartsIdle = runHearts();
  std::vector<int> sweepOffsets;
  for (int k = 0; k < 3 * HEARTS; ++k) sweepOffsets.push_back(-290 + 17 * k);
  std::shuffle(sweepOffsets.begin(), sweepOffsets.end(), std::mt19937(38));
  HeartRun sweep;
  for (int r = 0; r < 3; ++r) {
    HeartRun part = runHearts(sweepOffsets.data() + r * HEARTS);
    sweep.results.insert(sweep.results.end(), part.results.begin(), part.results.end());
    sweep.pressFromShown.insert(sweep.pressFromShown.end(), part.pressFromShown.begin(), part.pressFromShown.end());
  }
  const PeriodRun periodsIdle = runPeriods();
  std::vector<pid_t> busy = busyLoops(4);
  const HeartRun heartsBusy = runHearts();
  for (pid_t p : busy) kill(p, SIGKILL);
  for (pid_t p : busy) waitpid(p, nullptr, 0);
  player.stop();
  SDL_PauseAudioDevice(monitor, 1);
  SDL_LockAudioDevice(monitor);

  // Press to registered, and to the effect's onset.
  const TraceTimes trace = readTrace(tracePath);
  const std::vector<double>& taken = trace.taken;
  const std::vector<double>& looks = trace.looks;
  std::vector<double> gaps;
  for (size_t i = 1; i < looks.size(); ++i)
    if (looks[i] < tapsEnded) gaps.push_back(looks[i] - looks[i - 1]);
  const double longest = gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end());
  const std::vector<double> times = captureTimes();
  const std::vector<double> effectOnsets = onsets(times, 20);
  std::vector<double> toRegistered, toHeard;
  int lost = 0, unheard = 0, noEdge = 0;
  for (const Tap& t : taps) {
    const double r = firstAtOrAfter(taken, t.downSent, t.downSent + 400);
    if (r < 0) {
      ++lost;
      continue;
    }
    toRegistered.push_back(r - t.downSent);
    // The effect the frame that registered it played (none when the sample
    // before still saw the last tap held: no new press, as on the bar).
    const double played = firstAtOrAfter(plays, r, r + 20);
    if (played < 0) {
      ++noEdge;
      continue;
    }
    const double h = firstAtOrAfter(effectOnsets, played, played + 300);
    if (h < 0) {
      ++unheard;
      std::printf("not heard: the effect asked at %.1f ms, %.1f ms after the recording's start\n", played,
                  times.empty() ? 0.0 : played - times.front());
    } else {
      toHeard.push_back(h - t.downSent);
    }
  }
  std::printf("frame: median %.1f ms between samples, longest %.1f ms (%zu)\n", median(gaps), longest, gaps.size());
  std::printf("registration: %zu taps, %zu registered, %d lost, median %.1f ms, worst %.1f ms\n", taps.size(),
              toRegistered.size(), lost,
              median(toRegistered), toRegistered.empty() ? 0.0 : *std::max_element(toRegistered.begin(), toRegistered.end()));
  std::printf("hit sound: %zu heard, %d not, %d no new press, median %.1f ms, worst %.1f ms after the press\n",
              toHeard.size(), unheard, noEdge,
              median(toHeard), toHeard.empty() ? 0.0 : *std::max_element(toHeard.begin(), toHeard.end()));

  // The perfect range against the kicks as recorded.
  // As heard: the monitor's onsets plus the sink's mean render-ahead.
  const double ahead = sinkAhead.empty() ? 0.0
                       : std::accumulate(sinkAhead.begin(), sinkAhead.end(), 0.0) / sinkAhead.size();
  std::vector<double> kickOnsets = onsets(times, 100);
  for (double& k : kickOnsets) k += ahead;
  int lowest = 100000, highest = -100000, hits = 0, matched = 0;
  for (size_t k = 0; k < beats.size() && k < rhythmPresses.size(); ++k) {
    // The kick recorded nearest the press's intended beat.
    const double planned = rhythmPresses[k] - offsets[k];
    const double kick = firstAtOrAfter(kickOnsets, planned - 300, planned + 300);
    if (kick < 0 || kick > rhythmEnded) continue;
    ++matched;
    const int offset = static_cast<int>(std::lround(rhythmPresses[k] - kick));
    if (beats[k] >= -1 && beats[k] <= 1) {
      ++hits;
      lowest = std::min(lowest, offset);
      highest = std::max(highest, offset);
    }
  }
  if (hits > 0)
    std::printf("perfect range: %d .. %d ms from the kick as heard, centre %.1f ms (%d of %d beats hit; the sink's"
                " render-ahead %.1f ms added to the recording)\n",
                lowest, highest, (lowest + highest) / 2.0, hits, matched, ahead);
  else
    std::printf("perfect range: none (%d beats matched to a recorded kick)\n", matched);
  for (const HeartRun* run : {&heartsIdle, &heartsBusy}) {
    const char* label = run == &heartsIdle ? "idle" : "busy";
    std::printf("hearts %s: %s\n", label, list(run->results).c_str());
    std::printf("ring shown %s: median %.1f ms, worst %.1f ms after its d = 0 sample; presses %.1f ms after it\n",
                label, quantile(run->shownAfterSample, 0.5), quantile(run->shownAfterSample, 1.0),
                quantile(run->pressFromShown, 0.5));
  }
  double low = 1e9, high = -1e9;
  int perfect = 0;
  std::string judged;
  for (size_t j = 0; j < sweep.results.size() && j < sweep.pressFromShown.size(); ++j) {
    judged += (judged.empty() ? "" : " ") + std::to_string(std::lround(sweep.pressFromShown[j])) + ":" +
              std::to_string(sweep.results[j]);
    if (sweep.results[j] < -1 || sweep.results[j] > 1) continue;
    ++perfect;
    low = std::min(low, sweep.pressFromShown[j]);
    high = std::max(high, sweep.pressFromShown[j]);
  }
  if (perfect > 0)
    std::printf("heart perfect range: %.0f .. %.0f ms from the ring-on-mark picture on screen, centre %.1f ms"
                " (%d of %zu perfect)\n", low, high, (low + high) / 2, perfect, sweep.results.size());
  else
    std::printf("heart perfect range: none\n");
  std::printf("heart sweep (offset:d): %s\n", judged.c_str());
  printPeriods("idle", periodsIdle);
  SDL_UnlockAudioDevice(monitor);
  SDL_CloseAudioDevice(monitor);
  std::fflush(stdout);
  plat::exitProcess(0);
}

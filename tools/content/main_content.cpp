// sorabeni-content: generates the whole demo content set from the asset list:
// the archive chain (data.bin, data2.bin, ...) and the music files data/NN.
//   sorabeni-content --out DIR [--list FILE] [--sheets DIR] [--jobs N] [--only NAME]
//   sorabeni-content --screens DIR [--list FILE]
// --sheets also writes the layout check's composed screens into DIR/screens;
// --screens writes only those (a quick look after changing a picture).
// Every entry is made independently (threads share nothing but the job
// counter), so the same inputs give the same bytes.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "content/asset_list.h"
#include "content/content.h"
#include "content/layout.h"
#include "content/picture_log.h"
#include "content/png_out.h"
#include "content/sheets.h"
#include "content/text.h"
#include "packer/archive_writer.h"

namespace fs = std::filesystem;
using namespace content;

namespace {

struct Options {
  std::string out, list = "tools/content/asset_list.txt", sheets, only, screens;
  int jobs = 0;
};

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    if (a == "--out") { if (!value(o.out)) return false; }
    else if (a == "--list") { if (!value(o.list)) return false; }
    else if (a == "--sheets") { if (!value(o.sheets)) return false; }
    else if (a == "--only") { if (!value(o.only)) return false; }
    else if (a == "--screens") { if (!value(o.screens)) return false; }
    else if (a == "--jobs") { std::string v; if (!value(v)) return false; o.jobs = std::atoi(v.c_str()); }
    else return false;
  }
  return !o.out.empty() || !o.screens.empty();
}

struct Job {
  const AssetInfo* info;
  std::string bytes;
  Thumb thumb;
  double cost;  // rough, for scheduling the long jobs first
  double seconds = 0;  // time spent making it
  std::vector<std::string> namesDrawn = {};  // entry names the picture carries (a debug tag)
};

double costOf(const AssetInfo& s) {
  if (s.kind == AssetKind::Track) return 1e9 + s.minSeconds;
  if (s.kind == AssetKind::Png) return double(s.width) * s.height;
  return 1000;
}

void makeEntry(Job& j, bool wantThumb, const std::unordered_set<std::string>& names) {
  const AssetInfo& s = *j.info;
  switch (s.kind) {
    case AssetKind::Png: {
      Canvas c(s.width, s.height);
      PictureLog log;
      setPictureLog(&log, &c);
      makePicture(s, c);
      setPictureLog(nullptr, nullptr);
      j.namesDrawn = entryNamesDrawn(log, names);
      j.bytes = encodePng(c, s.alpha == 'O');
      if (wantThumb) j.thumb = makeThumb(c);
      break;
    }
    case AssetKind::Wav: j.bytes = makeSound(s.name); break;
    case AssetKind::Bin: j.bytes = makeMask(s.name.size() > 4 ? s.name[4] - '0' : 0); break;
    case AssetKind::Track: j.bytes = makeTrack(s.trackNumber); break;
  }
}

void runJob(Job& j, bool wantThumb, const std::unordered_set<std::string>& names) {
  auto t0 = std::chrono::steady_clock::now();
  makeEntry(j, wantThumb, names);
  j.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The CPUs this process may run on (its affinity), at least one.
int usableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return int(std::max(1u, std::thread::hardware_concurrency()));
}

bool writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(f);
}

// The composed screens of the layout check, for a person to look at; what the
// check finds is told (the layout test fails on it).
void writeLayoutScreens(const fs::path& dir, const std::vector<AssetInfo>& list) {
  fs::create_directories(dir);
  for (const Screen& s : layoutScreens()) {
    ScreenResult r = checkScreen(s, list);
    for (const std::string& f : r.faults) std::fprintf(stderr, "sorabeni-content: layout: %s\n", f.c_str());
    if (!writeFile(dir / (s.name + ".png"), encodePng(r.image, true)))
      std::fprintf(stderr, "sorabeni-content: cannot write the screen %s\n", s.name.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parseOptions(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: sorabeni-content --out DIR [--list FILE] [--sheets DIR] [--jobs N] [--only NAME]\n"
                 "       sorabeni-content --screens DIR [--list FILE]\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  std::vector<AssetInfo> list = readAssetList(opt.list);
  if (list.empty() && opt.list == Options().list) {
    // Run from elsewhere than the source folder: the usual build folder sits inside it.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) list = readAssetList((exe.parent_path().parent_path() / opt.list).string());
  }
  if (list.empty()) {
    std::fprintf(stderr, "sorabeni-content: cannot read the asset list %s\n", opt.list.c_str());
    return 1;
  }
  if (!opt.screens.empty()) {
    writeLayoutScreens(opt.screens, list);
    return 0;
  }
  if (!fontAvailable())
    std::fprintf(stderr, "sorabeni-content: warning: no Japanese font found (fonts-ipafont-gothic); pictures will have no labels\n");
  std::vector<Job> jobs;
  for (const AssetInfo& s : list)
    if (opt.only.empty() || s.name.find(opt.only) != std::string::npos) jobs.push_back({&s, {}, {}, costOf(s)});
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return jobs[a].cost > jobs[b].cost; });

  int threads = opt.jobs > 0 ? opt.jobs : usableCpus();
  const std::unordered_set<std::string> names = entryNameSet(list);
  std::atomic<size_t> next{0};
  bool wantThumbs = !opt.sheets.empty();
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t k; (k = next.fetch_add(1)) < order.size();) runJob(jobs[order[k]], wantThumbs, names);
    });
  for (std::thread& t : pool) t.join();
  // A picture must not carry an entry's name: a player reads it as debug output.
  bool tagged = false;
  for (const Job& j : jobs)
    for (const std::string& text : j.namesDrawn) {
      std::fprintf(stderr, "sorabeni-content: %s draws the entry name \"%s\"\n", j.info->name.c_str(), text.c_str());
      tagged = true;
    }
  if (tagged) return 1;

  // Each entry's bytes move on, never copied: the whole set is held once.
  fs::create_directories(fs::path(opt.out) / "data");
  std::vector<packer::PackEntry> entries;
  for (Job& j : jobs) {
    if (j.info->kind == AssetKind::Track) {
      if (!writeFile(fs::path(opt.out) / "data" / j.info->name, j.bytes)) {
        std::fprintf(stderr, "sorabeni-content: cannot write track %s\n", j.info->name.c_str());
        return 1;
      }
      std::string().swap(j.bytes);
    } else {
      entries.push_back({j.info->entryName(), std::move(j.bytes)});
    }
  }
  std::string error;
  if (opt.only.empty() && !packer::writeArchiveChain(opt.out, entries, error)) {
    std::fprintf(stderr, "sorabeni-content: %s\n", error.c_str());
    return 1;
  }
  if (!opt.only.empty()) {  // a partial run writes loose files for a look, never an archive
    fs::create_directories(fs::path(opt.out) / "loose");
    for (const packer::PackEntry& e : entries) writeFile(fs::path(opt.out) / "loose" / e.name, e.bytes);
  }
  if (wantThumbs) {
    std::vector<std::pair<std::string, Thumb>> thumbs;
    for (Job& j : jobs)
      if (j.info->kind == AssetKind::Png) thumbs.push_back({j.info->name, std::move(j.thumb)});
    writeContactSheets(opt.sheets, thumbs);
    writeLayoutScreens(fs::path(opt.sheets) / "screens", list);
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  double perKind[4] = {0, 0, 0, 0};
  for (const Job& j : jobs) perKind[int(j.info->kind)] += j.seconds;
  // std::clock is the CPU time of the whole process (every thread): the cost
  // itself, where the wall time also holds what else ran on the same CPUs.
  double cpu = double(std::clock()) / CLOCKS_PER_SEC;
  std::printf("sorabeni-content: %zu entries, %d threads, %.1f s, CPU %.1f s (work: pictures %.1f s, sounds %.1f s, masks %.1f s, tracks %.1f s)\n",
              jobs.size(), threads, secs, cpu, perKind[0], perKind[1], perKind[2], perKind[3]);
  return 0;
}

// The failed openers, noted by any thread and taken by the game's thread.
#include "platform/common/opener_status.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/platform.h"

namespace plat {

namespace {
std::mutex failedLock;
std::deque<std::string> failed;      // addresses, in the order their openers ended
std::atomic<bool> anyFailed{false};  // the game's timer looks here without the lock
}  // namespace

void noteFailedOpen(const std::string& url) {
  std::lock_guard<std::mutex> hold(failedLock);
  failed.push_back(url);
  anyFailed = true;
}

bool takeFailedOpen(std::string& url) {
  if (!anyFailed.load()) return false;
  std::lock_guard<std::mutex> hold(failedLock);
  if (failed.empty()) return false;
  url = failed.front();
  failed.pop_front();
  anyFailed = !failed.empty();
  return true;
}

}  // namespace plat

// The thread's message queue and timer table, shared by both backends: the
// posted queue (commands, close, quit), the input queue (mouse moves
// coalesced), the paint flag and the periodic timers, whose messages are made
// at retrieval. Pure logic over a `now` the caller passes in: no OS calls, so
// the real backend, the virtual-time backend and unit tests all drive it.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/platform.h"

namespace plat {

// Deadline comparisons that survive the 32-bit tick wrap: true when `now`
// has reached `deadline` (the deadline lies at most 2^31 ms behind).
inline bool tickReached(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) >= 0;
}
// True when a lies strictly before b.
inline bool tickBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

class MessageQueue {
 public:
  static constexpr int kMaxTimers = 16;

  // Posted queue: commands, close and quit, in posting order.
  void post(const Msg& m);
  void postQuit(int code) { post(Msg{MsgKind::Quit, code, 0}); }
  void postCommand(int id) { post(Msg{MsgKind::Command, id, 0}); }
  // Input queue: mouse, keys, chars. A move right after a queued move
  // replaces it, so a retrieval sees one move with the latest position.
  void postInput(const Msg& m);
  void dropInput() { input_.clear(); }

  // Paint flag: set by invalidation, cleared when the paint is taken (or
  // explicitly, when the paint is delivered synchronously).
  void invalidate() { paintPending_ = true; }
  void validate() { paintPending_ = false; }
  bool paintPending() const { return paintPending_; }

  // Periodic timer: first due `periodMs` after `now`. Setting an existing id
  // restarts its schedule and drops a pending due flag; killing drops it too.
  void setTimer(int id, uint32_t periodMs, uint32_t now);
  void killTimer(int id);
  bool timerExists(int id) const;

  // The next message by priority: posted (Quit skipped when mainOnly), then
  // input, then paint, then one due timer (earliest due, then lower id).
  // Taking a timer moves its next due time to the first due + k * period
  // that lies after `now`: missed periods collapse into this one message.
  bool take(Msg& m, uint32_t now, bool mainOnly);
  // True when take() would return something at `now`.
  bool hasMessage(uint32_t now, bool mainOnly) const;
  // Earliest due time of any timer, clamped to `now` when already due;
  // false when no timer is set. For backends that sleep until then.
  bool nextDueTime(uint32_t now, uint32_t& due) const;

  // After the main window is gone its messages, paint and timers go with
  // it; only Quit (the thread's) stays queued.
  void windowDestroyed();
  void clear();

 private:
  struct Timer {
    int id = 0;
    uint32_t period = 0;
    uint32_t nextDue = 0;
    bool used = false;
  };
  int findTimer(int id) const;
  int dueTimer(uint32_t now) const;  // index of the timer to deliver, or -1

  std::deque<Msg> posted_;
  std::deque<Msg> input_;
  bool paintPending_ = false;
  Timer timers_[kMaxTimers];
};

}  // namespace plat

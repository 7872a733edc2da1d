// The shared message queue and timer table (see message_queue.h). Timers are
// never queued: a timer is due while `now` has reached its next due time, and
// its message is made when nothing else is waiting.
#include "platform/common/message_queue.h"

namespace plat {

// Gathers messages from a posted queue, an input queue, a paint flag and a fixed timer table, and
// hands them out one at a time. take tries the sources in that order, so timers wait while
// anything else does. hasMessage checks the same four sources and has to stay in step with it.
// Time comes in from the caller as a wrapping 32-bit tick.
void MessageQueue::post(const Msg& m) { posted_.push_back(m); }

void MessageQueue::postInput(const Msg& m) {
  // Only the newest entry can be replaced, so a move queued before a click keeps its place.
  if (m.kind == MsgKind::MouseMove && !input_.empty() && input_.back().kind == MsgKind::MouseMove) {
    input_.back() = m;
    return;
  }
  input_.push_back(m);
}

int MessageQueue::findTimer(int id) const {
  for (int i = 0; i < kMaxTimers; ++i)
    if (timers_[i].used && timers_[i].id == id) return i;
  return -1;
}

void MessageQueue::setTimer(int id, uint32_t periodMs, uint32_t now) {
  if (periodMs == 0) periodMs = 1;  // a zero period would never move on
  int i = findTimer(id);
  if (i < 0) {
    for (int j = 0; j < kMaxTimers && i < 0; ++j)
      if (!timers_[j].used) i = j;
    if (i < 0) return;  // table full: the id is never delivered
  }
  // A known id reuses its slot, so setting it again restarts the period from `now`.
  timers_[i] = Timer{id, periodMs, now + periodMs, true};
}

void MessageQueue::killTimer(int id) {
  int i = findTimer(id);
  if (i >= 0) timers_[i].used = false;
}

bool MessageQueue::timerExists(int id) const { return findTimer(id) >= 0; }

int MessageQueue::dueTimer(uint32_t now) const {
  int best = -1;
  for (int i = 0; i < kMaxTimers; ++i) {
    const Timer& t = timers_[i];
    if (!t.used || !tickReached(now, t.nextDue)) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const Timer& b = timers_[best];
    if (tickBefore(t.nextDue, b.nextDue) || (t.nextDue == b.nextDue && t.id < b.id)) best = i;
  }
  return best;
}

// With mainOnly, Quit is passed over but stays queued for a later call.
static int firstPosted(const std::deque<Msg>& q, bool mainOnly) {
  for (size_t i = 0; i < q.size(); ++i)
    if (!mainOnly || q[i].kind != MsgKind::Quit) return static_cast<int>(i);
  return -1;
}

bool MessageQueue::take(Msg& m, uint32_t now, bool mainOnly) {
  int p = firstPosted(posted_, mainOnly);
  if (p >= 0) {
    m = posted_[p];
    posted_.erase(posted_.begin() + p);
    return true;
  }
  if (!input_.empty()) {
    m = input_.front();
    input_.pop_front();
    return true;
  }
  if (paintPending_) {
    paintPending_ = false;
    m = Msg{MsgKind::Paint, 0, 0};
    return true;
  }
  int t = dueTimer(now);
  if (t < 0) return false;
  Timer& timer = timers_[t];
  // With nextDue 1000, period 100 and now 1250, two periods are missed and the next due time is
  // 1300. Unsigned subtraction keeps this right across the tick wrap.
  uint32_t missed = (now - timer.nextDue) / timer.period;  // whole periods already gone
  timer.nextDue += (missed + 1) * timer.period;
  m = Msg{MsgKind::Timer, timer.id, 0};
  return true;
}

bool MessageQueue::hasMessage(uint32_t now, bool mainOnly) const {
  return firstPosted(posted_, mainOnly) >= 0 || !input_.empty() || paintPending_ || dueTimer(now) >= 0;
}

bool MessageQueue::nextDueTime(uint32_t now, uint32_t& due) const {
  bool any = false;
  for (const Timer& t : timers_) {
    if (!t.used) continue;
    // Overdue timers all count as `now`. Without any timer, `due` is left unwritten.
    uint32_t d = tickReached(now, t.nextDue) ? now : t.nextDue;
    if (!any || tickBefore(d, due)) due = d;
    any = true;
  }
  return any;
}

void MessageQueue::windowDestroyed() {
  std::deque<Msg> quits;
  for (const Msg& m : posted_)
    if (m.kind == MsgKind::Quit) quits.push_back(m);
  posted_.swap(quits);
  input_.clear();
  paintPending_ = false;
  for (Timer& t : timers_) t.used = false;
}

// Unlike windowDestroyed, this drops a queued Quit too.
void MessageQueue::clear() {
  posted_.clear();
  input_.clear();
  paintPending_ = false;
  for (Timer& t : timers_) t.used = false;
}

}  // namespace plat

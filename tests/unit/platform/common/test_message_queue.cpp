// The shared message queue: retrieval priority, mouse-move coalescing, timer
// coalescing on the timer's own schedule, main-window-only polls, and
// deadlines across the 32-bit tick wrap.
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/message_queue.h"

using plat::MessageQueue;
using plat::Msg;
using plat::MsgKind;

namespace {

std::vector<Msg> drain(MessageQueue& q, uint32_t now, bool mainOnly = false) {
  std::vector<Msg> out;
  Msg m;
  while (q.take(m, now, mainOnly)) out.push_back(m);
  return out;
}

}  // namespace

TEST(PlatformQueue, PriorityPostedInputPaintTimer) {
  MessageQueue q;
  const uint32_t t0 = 1000;
  q.setTimer(7, 100, t0);
  q.invalidate();
  q.postInput(Msg{MsgKind::LeftDown, 5, 6});
  q.postCommand(42);
  q.postInput(Msg{MsgKind::Char, 13, 0});
  std::vector<Msg> got = drain(q, t0 + 100);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].kind, MsgKind::Command);
  EXPECT_EQ(got[0].a, 42);
  EXPECT_EQ(got[1].kind, MsgKind::LeftDown);
  EXPECT_EQ(got[1].b, 6);
  EXPECT_EQ(got[2].kind, MsgKind::Char);
  EXPECT_EQ(got[3].kind, MsgKind::Paint);
  EXPECT_EQ(got[4].kind, MsgKind::Timer);
  EXPECT_EQ(got[4].a, 7);
}

TEST(PlatformQueue, ConsecutiveMovesCollapseToTheLatest) {
  MessageQueue q;
  q.postInput(Msg{MsgKind::MouseMove, 1, 1});
  q.postInput(Msg{MsgKind::MouseMove, 2, 2});
  q.postInput(Msg{MsgKind::LeftDown, 2, 2});
  q.postInput(Msg{MsgKind::MouseMove, 3, 3});
  q.postInput(Msg{MsgKind::MouseMove, 4, 5});
  std::vector<Msg> got = drain(q, 0);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, MsgKind::MouseMove);
  EXPECT_EQ(got[0].a, 2);
  EXPECT_EQ(got[1].kind, MsgKind::LeftDown);
  EXPECT_EQ(got[2].kind, MsgKind::MouseMove);
  EXPECT_EQ(got[2].a, 4);
  EXPECT_EQ(got[2].b, 5);
}

TEST(PlatformQueue, LateTimerDeliversOnceAndKeepsItsSchedule) {
  MessageQueue q;
  q.setTimer(2, 100, 0);  // due at 100, 200, 300, ...
  Msg m;
  EXPECT_FALSE(q.take(m, 99, false));
  // Retrieved 250 ms late: one message for the missed periods.
  ASSERT_TRUE(q.take(m, 350, false));
  EXPECT_EQ(m.kind, MsgKind::Timer);
  EXPECT_FALSE(q.take(m, 350, false));
  // The next due time stays on the grid (400), not 350 + 100.
  uint32_t due = 0;
  ASSERT_TRUE(q.nextDueTime(350, due));
  EXPECT_EQ(due, 400u);
  EXPECT_FALSE(q.take(m, 399, false));
  EXPECT_TRUE(q.take(m, 400, false));
  // Exactly on a later grid point: that point counts as taken.
  EXPECT_TRUE(q.take(m, 600, false));
  ASSERT_TRUE(q.nextDueTime(600, due));
  EXPECT_EQ(due, 700u);
}

TEST(PlatformQueue, DueTimersEarliestFirstThenLowerId) {
  MessageQueue q;
  q.setTimer(5, 100, 0);   // due 100
  q.setTimer(1, 100, 0);   // due 100
  q.setTimer(3, 50, 20);   // due 70
  std::vector<Msg> got = drain(q, 100);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].a, 3);
  EXPECT_EQ(got[1].a, 1);
  EXPECT_EQ(got[2].a, 5);
}

TEST(PlatformQueue, KillAndResetDropTheDueFlag) {
  MessageQueue q;
  q.setTimer(1, 100, 0);
  q.setTimer(2, 100, 0);
  q.killTimer(1);
  q.setTimer(2, 500, 150);  // restarted: next due 650
  Msg m;
  EXPECT_FALSE(q.take(m, 200, false));
  uint32_t due = 0;
  ASSERT_TRUE(q.nextDueTime(200, due));
  EXPECT_EQ(due, 650u);
  q.killTimer(2);
  EXPECT_FALSE(q.nextDueTime(200, due));
  // A timer killed from inside its own handler: nothing more arrives.
  q.setTimer(9, 10, 0);
  ASSERT_TRUE(q.take(m, 10, false));
  q.killTimer(9);
  EXPECT_FALSE(q.take(m, 1000, false));
}

TEST(PlatformQueue, MainWindowOnlyPollLeavesQuitQueued) {
  MessageQueue q;
  q.postQuit(3);
  q.postCommand(104);
  Msg m;
  ASSERT_TRUE(q.take(m, 0, true));
  EXPECT_EQ(m.kind, MsgKind::Command);
  EXPECT_FALSE(q.take(m, 0, true));
  EXPECT_TRUE(q.hasMessage(0, false));
  EXPECT_FALSE(q.hasMessage(0, true));
  ASSERT_TRUE(q.take(m, 0, false));
  EXPECT_EQ(m.kind, MsgKind::Quit);
  EXPECT_EQ(m.a, 3);
}

TEST(PlatformQueue, DestroyedWindowKeepsOnlyQuit) {
  MessageQueue q;
  q.setTimer(1, 10, 0);
  q.postCommand(1);
  q.postQuit(0);
  q.postInput(Msg{MsgKind::Char, 32, 0});
  q.invalidate();
  q.windowDestroyed();
  std::vector<Msg> got = drain(q, 1000);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, MsgKind::Quit);
}

TEST(PlatformQueue, TimersAcrossTheTickWrap) {
  MessageQueue q;
  const uint32_t start = 0xFFFFFFFFu - 150;  // due at start + 100, then past the wrap
  q.setTimer(1, 100, start);
  q.setTimer(2, 300, start);  // due 149 after the wrap
  Msg m;
  EXPECT_FALSE(q.take(m, start + 99, false));
  ASSERT_TRUE(q.take(m, start + 100, false));
  EXPECT_EQ(m.a, 1);
  uint32_t due = 0;
  ASSERT_TRUE(q.nextDueTime(start + 100, due));
  EXPECT_EQ(due, start + 200);  // wrapped: 49
  EXPECT_LT(due, 100u);
  // At 60 after the wrap (start + 211): timer 1 due, timer 2 not yet.
  std::vector<Msg> got = drain(q, start + 211);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].a, 1);
  got = drain(q, start + 300);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].a, 1);  // due start+300 as well; lower id first
  EXPECT_EQ(got[1].a, 2);
  EXPECT_TRUE(plat::tickReached(5, 0xFFFFFFF0u));
  EXPECT_FALSE(plat::tickReached(0xFFFFFFF0u, 5));
}

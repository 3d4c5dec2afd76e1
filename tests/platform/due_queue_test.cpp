#include "platform/due_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace orchard {
namespace {

// Entries come out by time, equal times in the order they went in, however
// pushes and pops interleave and however long the list runs (its consumed
// front is dropped along the way).
TEST(DueQueue, ComesOutByTimeThenByOrderOfPushing) {
  struct Pushed {
    double time;
    std::uint64_t id;
  };
  DueQueue queue;
  std::vector<Pushed> waiting;  // the expected contents, unordered
  Random random(5);
  std::uint64_t next = 0;
  double now = 0.0;
  for (int round = 0; round < 4000; ++round) {
    const int pushes = random.Range(0, 4);
    for (int i = 0; i < pushes; ++i) {
      // Few distinct delays, so ties are common.
      const double time = now + random.Range(0, 6) * 0.25;
      queue.Push(time, next);
      waiting.push_back({time, next++});
    }
    const int pops = random.Range(0, round % 500 < 250 ? 3 : 5);
    for (int i = 0; i < pops && !waiting.empty(); ++i) {
      const auto first = std::min_element(waiting.begin(), waiting.end(), [](const Pushed& a, const Pushed& b) {
        return a.time != b.time ? a.time < b.time : a.id < b.id;
      });
      ASSERT_FALSE(queue.Empty());
      EXPECT_EQ(queue.Front().time, first->time) << "round " << round;
      ASSERT_EQ(queue.Front().id, first->id) << "round " << round;
      now = std::max(now, first->time);
      queue.PopFront();
      waiting.erase(first);
    }
    ASSERT_EQ(queue.Size(), waiting.size());
  }
  EXPECT_EQ(queue.Empty(), waiting.empty());
}

TEST(DueQueue, AnEarlierTimeGoesBeforeEverythingLater) {
  DueQueue queue;
  queue.Push(2.0, 1);
  queue.Push(3.0, 2);
  queue.Push(2.0, 3);
  queue.Push(1.0, 4);
  std::vector<std::uint64_t> order;
  while (!queue.Empty()) {
    order.push_back(queue.Front().id);
    queue.PopFront();
  }
  EXPECT_EQ(order, (std::vector<std::uint64_t>{4, 1, 3, 2}));
}

}  // namespace
}  // namespace orchard

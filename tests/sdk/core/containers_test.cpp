/*
 * Checks the concurrent dictionary, its per-key locks and the limited queue by what they return
 * and what is left in them. The threaded cases join their workers before the last expectations, so
 * those read a settled state. Since a lock lets its own holder in again, a check that a key is
 * free or barred is made from another thread where that matters.
 */
#include <thread>

#include <gmock/gmock.h>

#include "sdk/core/concurrent_dict.h"
#include "sdk/core/queue.h"

namespace varnok {
namespace {

// Each thread adds 1000 to either key, as `i % 2` alternates, so four threads make 4000. An update
// lost between reading and writing would leave less. The inner block ends, and so joins the
// threads, before the counts are read.
TEST(ThreadedContainers, ComputesOnOneKeyExcludeEachOther) {
  VConcurrentDict<int, int> counts;
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([&] {
        for (int i = 0; i < 2000; ++i) counts.Compute(i % 2, [](bool, int count) { return count + 1; });
      });
    }
  }
  EXPECT_EQ(counts.At(0), 4000);
  EXPECT_EQ(counts.At(1), 4000);
}

// Holding key 1 keeps `LockAll` from finishing. The probe for key 2 runs on a thread that holds
// nothing, and its first refusal proves that the barrier is up; only from then on do the checks
// below mean anything.
TEST(ThreadedContainers, TheBarrierWaitsForAHolderAndLetsItReenter) {
  LockMap<int> locks;
  std::optional held = locks.Lock(1);
  std::atomic<bool> alone = false;
  std::jthread clearing([&] {
    const auto barrier = locks.LockAll();
    alone = true;
  });
  // A newcomer is turned away once the barrier is up.
  std::jthread([&] {
    while (locks.TryLock(2)) std::this_thread::yield();
  }).join();

  EXPECT_TRUE(locks.TryLock(1));
  EXPECT_FALSE(alone);
  // The key has to be released before the join, since the clearing thread is waiting for it.
  held.reset();
  clearing.join();
  EXPECT_TRUE(locks.TryLock(2));
}

TEST(ThreadedContainers, AFunctionThatThrowsStoresNothingAndReleasesItsKey) {
  VConcurrentDict<int, int> dict;
  EXPECT_THROW(dict.Compute(1, [](bool, int) -> int { throw std::runtime_error("no"); }), std::runtime_error);
  // On this thread a key left locked would go unnoticed, because its holder may reenter.
  std::jthread([&] { EXPECT_EQ(dict.GetOrSet(1, 5), 5); }).join();
  EXPECT_EQ(dict.GetOrSet(1, 6), 5);
  EXPECT_FALSE(dict.Replace(2, 7));
  EXPECT_TRUE(dict.Replace(1, 7));
  EXPECT_TRUE(dict.Contains(1, 7));
  EXPECT_FALSE(dict.Contains(1, 5));
  EXPECT_EQ(dict.Clear().size(), 1u);
  EXPECT_TRUE(dict.IsEmpty());
}

TEST(Containers, AnEmptyResultLeavesTheKeyAbsent) {
  using Value = std::optional<int>;
  VConcurrentDict<int, Value> dict({{1, 1}, {2, 2}});
  dict.Compute(1, [](bool, Value) { return Value(); });
  EXPECT_TRUE(dict.ComputeIfPresent(2, [](Value) { return Value(); }).first);
  EXPECT_TRUE(dict.ComputeIfAbsent(3, [] { return Value(); }).first);
  EXPECT_TRUE(dict.IsEmpty());
}

TEST(Containers, ALimitedQueueDropsOneItemForEachThatIsAdded) {
  VLimitQueue<int> queue(2);
  for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
  // Four items remain under a limit of 2, so adding does not cut the queue back to its limit.
  // `Remove(3)` leaves the 3 that came in here, behind the 4.
  queue.EnqueueAll(std::vector{3, 5});
  queue.Enqueue(6);
  queue.Remove(3);
  EXPECT_THAT(queue.Clear(), testing::ElementsAre(4, 3, 5, 6));
}

}  // namespace
}  // namespace varnok

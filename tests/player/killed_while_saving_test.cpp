/*
 * Kills a child process at a random moment while it saves without pause, then reads the store in
 * the parent. The number of the last finished save crosses between the two in shared memory.
 * Rounds build on the same store, so numbers keep rising.
 */
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "player/stored_record.h"

namespace zantrix {
namespace {

using namespace engine;

/// A record whose every part tells which save it is from, and whose size changes from one save to the next.
ClientData NumberedRecord(int number) {
  ClientData record{.sequence = number};
  record.gameData.coin = number;
  // From 0 to 3000 entries: save 8 writes 500 of them, save 13 writes 3000.
  record.gameData.finishTaskList.assign(number % 7 * 500, number);
  record.thirdPartyData.appsflyer_data.appsflyerAdgroup = std::to_string(number);
  return record;
}

[[noreturn]] void SaveForEver(std::atomic<int>& lastSaved) {
  for (int number = lastSaved + 1;; ++number) {
    StoredRecord::Write(NumberedRecord(number));
    // Set only after Write returns, so a kill between the two lines leaves the store one save
    // ahead; the test therefore accepts lastSaved + 1.
    lastSaved = number;
  }
}

TEST(KilledWhileSaving, LeavesTheLastSavedRecordOrTheNextWhole) {
  const Launch launch = Global<Launch>();
  // Ordinary memory is copied by fork, and the parent would never see the child's count.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastSaved = *new (shared) std::atomic<int>(0);
  std::mt19937 random(1);

  for (int round = 0; round < 40; ++round) {
    const int before = lastSaved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(lastSaved);
    // Every fourth kill comes while the store may still be opening.
    while (round % 4 != 0 && lastSaved == before && waitpid(child, nullptr, WNOHANG) == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    if (lastSaved == 0) continue;
    // Starts as true, so that Read has to clear it for the check to pass.
    bool lostSome = true;
    const std::optional<ClientData> found = StoredRecord::Read(lostSome);
    ASSERT_TRUE(found && !lostSome) << "round " << round;
    EXPECT_TRUE(found->sequence == lastSaved || found->sequence == lastSaved + 1) << "round " << round;
    const ClientData expected = NumberedRecord(found->sequence);
    EXPECT_EQ(found->gameData.coin, expected.gameData.coin);
    EXPECT_EQ(found->gameData.finishTaskList, expected.gameData.finishTaskList);
    EXPECT_EQ(found->thirdPartyData.appsflyer_data.appsflyerAdgroup, std::to_string(found->sequence));

    // An open store must not cross a fork.
    Globals::Reset();
    // The reset drops the launch settings as well, and the next round needs them.
    Global<Launch>() = launch;
  }
  EXPECT_GE(lastSaved, 30);
  munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace zantrix

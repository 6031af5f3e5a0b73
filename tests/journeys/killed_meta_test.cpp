#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/killed_game.h"

namespace zantrix {
namespace {

using engine::Json;

/// The game is killed every so many frames of each sequence, from its start to its end.
constexpr int kStride = 8;

/// Monday, which is day 83055 of the day numbers that the daily rewards and tasks store.
const std::vector<std::string> kOptions = OnMonday("1");
/// The reward popup that a grant has opened, claimed, and its gifts flown to their counters.
const std::vector<std::string> kTakeReward = {"settle", "tap Claim", "wait 3"};

/// The rewards and purchases outside a level, each from the tap that starts it to its gifts landing.
std::vector<KillSequence> Sequences() {
  return {
      {.name = "DailyReward",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "coin=0"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap Daily", "settle"},
       .steps = Then({"tap Collect"}, kTakeReward),
       .frames = 349},
      {.name = "DailyRewardByVideo",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "coin=0", "--record", "dailyRewardDay=83055", "--record",
                  "dailyRewardMilestone=2"},
       .prepare = kFirstStart,
       // Until a video is ready.
       .lead = {"settle", "tap Daily", "settle", "wait 5"},
       .steps = Then({"tap Collect", "wait 8"}, kTakeReward),
       .frames = 665},
      {.name = "WheelSpin",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "winCount=5"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap Wheel", "settle"},
       .steps = Then({"tap SPIN", "wait 9"}, kTakeReward),
       .frames = 829},
      {.name = "TaskStarAndChest",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "dailyTaskDay=83055", "--record",
                  R"(playerDailyTaskData={"resultStreak":[1,1,1,1,1]})"},
       .prepare = kFirstStart,
       .lead = {"settle"},
       // The first opening explains itself before the stars fly.
       .steps = Then({"tap Tasks", "settle", "tap Back"}, kTakeReward),
       .frames = 623},
      {.name = "PowerUpForCoins",
       .options = kOptions,
       // A level that introduces no cell, whose explanation would open over the reward popup.
       .preset = {"--record", "level=52", "--record", "coin=1000", "--record", "hammer=0"},
       .prepare = kFirstStart,
       // The hammer is shown as new, and its lesson opens its offers, since there are none left.
       .lead = {"settle", "tap PLAY", "settle", "tap Claim", "settle", "tap Hammer", "settle"},
       .steps = Then({"tap 250"}, kTakeReward),
       .frames = 357},
      {.name = "Pack",
       .options = kOptions,
       .preset = {"--record", "level=45"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap ShopTab", "settle"},
       .steps = Then({"tap $4.99", "settle", "tap Pay"}, kTakeReward),
       .frames = 398},
      {.name = "BundlePart",
       .options = kOptions,
       .preset = {"--record", "level=45"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap SuperHexBundleButton", "settle"},
       .steps = Then({"tap $1.99", "settle", "tap Pay"}, kTakeReward),
       .frames = 365},
  };
}

KillTable& Table() {
  static KillTable table(Sequences(), kStride, false);
  return table;
}

/// The same sequences, each killed at every commit that it makes. The starts after it take up the level of those that
/// play in one; a reward finished at a start may rightly stand in front of PLAY for the others.
KillTable& CommitTable() {
  static KillTable table(
      [] {
        std::vector<KillSequence> sequences = Sequences();
        for (KillSequence& sequence : sequences) sequence.takeUp = std::ranges::count(sequence.lead, "tap PLAY") > 0;
        return sequences;
      }(),
      kStride, false);
  return table;
}

/// The purchases again, each run against a game server of its own. Those runs take real time, so they are cut less
/// often.
KillTable& ServerTable() {
  constexpr int kServerStride = 32;
  static KillTable table(
      [] {
        std::vector<KillSequence> purchases;
        for (KillSequence sequence : Sequences()) {
          if (sequence.name != "Pack" && sequence.name != "BundlePart") continue;
          sequence.name += "OnAServer";
          sequence.onServer = true;
          purchases.push_back(std::move(sequence));
        }
        return purchases;
      }(),
      kServerStride, false);
  return table;
}

/// What the player holds when a sequence is closed at `frame`, worked out once a sequence and frame.
const Json& HeldWhenClosedAt(const KillBench& bench, long frame) {
  static std::map<std::pair<std::string, long>, Json> held;
  const auto [found, added] = held.try_emplace({bench.Sequence().name, frame});
  if (added) found->second = Holdings(bench.Cut(frame, Ending::closed).first.at("record"));
  return found->second;
}

class KilledMeta : public testing::TestWithParam<KillPoint> {};

// A kill at any frame, with a pause first or without, leaves the player holding what a player who closed the game at
// that frame holds, at the next start and at the one after. Each sequence grants one reward or purchase, which such a
// player has whole or not at all: what was cut short is finished as the game comes back, or was never begun.
TEST_P(KilledMeta, HoldsWhatAClosedGameHoldsAndAllOrNothingOfTheGrant) {
  Table().ExpectKillsHoldWhatClosingHolds(GetParam(), [](const KillBench& bench, const AfterCut& closed) {
    const Json held = Holdings(closed.first.at("record"));
    const Json& before = HeldWhenClosedAt(bench, 0);
    const Json& after = HeldWhenClosedAt(bench, bench.Length());
    EXPECT_TRUE(held == before || held == after)
        << held.dump() << "\nbefore: " << before.dump() << "\nafter: " << after.dump();
  });
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledMeta, testing::ValuesIn(Table().Points()), KillPointName);

// A kill between any two commits of the sequence leaves all of what it does or none of it.
ZANTRIX_KILLED_AT_EVERY_COMMIT(KilledCommitMeta, CommitTable(), false);

class KilledPurchase : public testing::TestWithParam<KillPoint> {};

// The server hears of a purchase once, from the run that grants it or a later one, however the run before was cut
// short: at the kill it has been told or not, and the next start tells it only if not.
TEST_P(KilledPurchase, TellsTheServerOnceWhateverTheFrame) {
  ServerTable().ExpectKillsHoldWhatClosingHolds(GetParam(), [](const KillBench& bench, const AfterCut& closed) {
    const bool bought = Holdings(closed.first.at("record")) != HeldWhenClosedAt(bench, 0);
    EXPECT_EQ(closed.purchaseReports, bought ? 1u : 0u);
  });
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledPurchase, testing::ValuesIn(ServerTable().Points()), KillPointName);

}  // namespace
}  // namespace zantrix

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/killed_game.h"

namespace zantrix {
namespace {

using engine::Json;

/// Fewer points than the other tables: each sequence plays on past its action, through the disk's room coming back.
constexpr int kStride = 16;

const std::vector<std::string> kOptions = OnMonday("1");
/// On this seed the bot wins level 2.
const std::vector<std::string> kWinningOptions = OnMonday("2002");
/// What the pack for $4.99 gives.
constexpr int kPackCoins = 1500;
/// The disk has room again, and the pause that comes next writes what it held back. The three take no frame, so no
/// cut comes between them.
const std::vector<std::string> kRoomAndPause = {"disk room", "pause", "resume", "wait 1"};

/// A payment, a daily reward and a win, each made while the disk refuses every commit, and then the disk given room.
std::vector<KillSequence> Sequences() {
  return {
      // The order is on disk before the disk fills; the payment and its grant come after.
      {.name = "PackPaidOnAFullDisk",
       .options = kOptions,
       .preset = {"--record", "level=45", "--record", "coin=0"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap ShopTab", "settle", "tap $4.99", "settle", "disk full", "tap Pay"},
       .steps = Then({"settle", "tap Claim", "wait 3"}, kRoomAndPause),
       .frames = 523},
      {.name = "DailyRewardOnAFullDisk",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "coin=0"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap Daily", "settle", "disk full"},
       .steps = Then({"tap Collect", "settle", "tap Claim", "wait 3"}, kRoomAndPause),
       .frames = 523},
      // The win is saved as the bot's last drop settles; its chain pays as the popup is built.
      {.name = "WinOnAFullDisk",
       .options = kWinningOptions,
       .preset = {"--record", "level=2", "--record", "coin=1000"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap PLAY", "settle", "disk full", "autoplay"},
       .steps = Then({"settle"}, kRoomAndPause),
       .frames = 341},
  };
}

KillTable& Table() {
  static KillTable table(Sequences(), kStride, true);
  return table;
}

KillTable& CommitTable() {
  static KillTable table(Sequences(), kStride, false);
  return table;
}

class KilledFullDisk : public testing::TestWithParam<KillPoint> {};

// A kill at any frame, paused first or not, leaves what closing the game at that frame leaves, and that is what the
// game held before the action or all of it, once. Closed while the disk is still full, the daily reward and the win
// are lost with the run; the payment is not, since the store was not told that it is finished: the next start grants
// it. At no cut is a payment left unfinished.
TEST_P(KilledFullDisk, HoldsWhatAClosedGameHoldsAndFinishesNoPaymentUngranted) {
  const KillPoint& point = GetParam();
  Table().ExpectKillsHoldWhatClosingHolds(point, [&](const KillBench& bench, const AfterCut& closed) {
    const Json after = Holdings(Table().ClosedAt(point.sequence, bench.Length()).first.at("record"));
    // The payment is made in the lead, so every cut follows it: each holds the pack's coins, once.
    const bool paid = point.sequence == "PackPaidOnAFullDisk";
    const Json before = paid ? Json() : Holdings(Table().ClosedAt(point.sequence, 0).first.at("record"));
    if (paid) {
      EXPECT_EQ(after["coin"], kPackCoins);
    } else {
      ASSERT_NE(before, after) << point.sequence << " changes nothing";
    }
    for (const Json* start : {&closed.first, &closed.second}) {
      const Json held = Holdings(start->at("record"));
      EXPECT_TRUE(held == after || held == before) << Differences(after, held);
      EXPECT_EQ(start->at("unfinishedPayments"), Json::array());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledFullDisk, testing::ValuesIn(Table().Points()), KillPointName);

// A kill at any commit, the refused ones included, leaves all of the action or none of it.
ZANTRIX_KILLED_AT_EVERY_COMMIT(KilledCommitFullDisk, CommitTable(), false);

}  // namespace
}  // namespace zantrix

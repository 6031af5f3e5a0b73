#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/killed_game.h"

namespace zantrix {
namespace {

using engine::Json;

/// Between frames the game is killed every so many frames of each sequence, and at the end of each step.
constexpr int kStride = 4;

/// Into the level that the record is at, past the power-up that it shows as new.
const std::vector<std::string> kIntoTheLevel = {"settle", "tap PLAY", "settle", "tap Claim", "settle"};

/// A sequence on `level` that the starts after a cut take up again, so that the board is held as well as the record.
KillSequence OnLevel(std::string name, int level, std::string seed, std::vector<std::string> lead,
                     std::vector<std::string> steps, long frames, std::vector<std::string> preset = {}) {
  return {.name = std::move(name),
          .options = OnMonday(std::move(seed)),
          .preset = Then({"--record", "level=" + std::to_string(level)}, preset),
          .prepare = kFirstStart,
          .lead = std::move(lead),
          .steps = std::move(steps),
          .frames = frames,
          .takeUp = true};
}

/// On this seed the drop beside the portal on level 31 pays coins, which the tables must see split from the move.
constexpr auto kPortalSeed = "18";

/// Level 100 on this seed, up to the drop that loses it: the tray has nowhere left to go.
const std::vector<std::string> kBeforeTheLosingDrop =
    Then(kIntoTheLevel,
         {"drop 0 4", "settle", "drop 1 6", "settle", "tap GotIt", "settle", "drop 2 7", "settle", "drop 0 9", "settle",
          "drop 1 11", "settle", "drop 2 12", "settle", "drop 0 4", "settle", "drop 1 13", "settle"});
/// Level 2 on this seed, up to the drop that wins it.
const std::vector<std::string> kBeforeTheWinningDrop = {
    "settle", "tap PLAY",  "settle", "drop 0 12", "settle", "drop 1 11", "settle", "drop 2 10",
    "settle", "drop 0 7",  "settle", "drop 1 10", "settle", "drop 2 11", "settle", "drop 0 6",
    "settle", "drop 1 11", "settle", "drop 2 10", "settle", "drop 0 12", "settle", "drop 1 10",
    "settle", "drop 2 12", "settle", "drop 0 10", "settle", "drop 1 12", "settle"};

/// Level 40 with a plain stack on cell 3, at (143, 305) of the 540×960 screen, and one on cell 5, at (397, 298). The
/// glass stack at the top is at (270, 230).
/// The lesson on the level's goals opens after a few seconds, and is put away first.
const std::vector<std::string> kPlainStacks =
    Then(kIntoTheLevel, {"wait 3", "tap GotIt", "settle", "drop 1 3", "settle", "drop 0 5", "settle"});
const std::vector<std::string> kHammerReady = {"tap Hammer", "wait 0.7"};

/// Each player's action on its own, from the moment it is taken until the board has settled after it.
std::vector<KillSequence> Actions() {
  return {
      // A stack that merges with its neighbours, and clears.
      OnLevel("Drop", 5, "11", kIntoTheLevel, {"drop 0 3", "settle"}, 195),
      // Beside the portal, which pays coins for the gems that reach it.
      OnLevel("DropBesidePortal", 31, kPortalSeed, kIntoTheLevel, {"drop 0 6", "settle"}, 250,
              {"--record", "coin=100"}),
      // The tray's last stack, and the deal of the next tray.
      OnLevel("LastDropAndDeal", 5, "11", Then(kIntoTheLevel, {"drop 0 3", "settle", "drop 1 13", "settle"}),
              {"drop 2 15", "settle"}, 50),
      // Level 31 deals its first tray by chance, as level 5 does not.
      OnLevel("FreshLevel", 31, "9", {"settle"}, {"tap PLAY", "settle"}, 245),
      OnLevel("HammerOnAStack", 40, "7", kPlainStacks, Then(kHammerReady, {"press 143 305", "release", "settle"}), 110),
      OnLevel("HammerOnGlass", 40, "7", kPlainStacks, Then(kHammerReady, {"press 270 230", "release", "settle"}), 120),
      OnLevel("Swap", 40, "7", kPlainStacks,
              {"tap Swap", "wait 0.7", "press 143 305", "move 270 300", "move 397 298", "release", "settle"}, 110),
      OnLevel("Refresh", 40, "7", kPlainStacks, {"tap Refresh", "settle"}, 30),
      // The locked cell at (188, 282) opens for a video, on a level that a first move has saved.
      OnLevel("VideoCell", 50, "5", Then(kIntoTheLevel, {"drop 0 10", "settle"}),
              {"press 188 282", "release", "wait 4", "settle"}, 250),
      OnLevel("Win", 2, "2002", kBeforeTheWinningDrop, {"drop 2 9", "settle"}, 300, {"--record", "coin=1000"}),
      OnLevel("Loss", 100, "2002", kBeforeTheLosingDrop, {"drop 2 16", "settle"}, 100, {"--record", "coin=1000"}),
      // A free loss left over from an earlier level.
      OnLevel("LossAfterAFreeLoss", 100, "2002", kBeforeTheLosingDrop, {"drop 2 16", "settle"}, 100,
              {"--record", "coin=1000", "--record", "freeLoss=true"}),
  };
}

/// The actions that the frame table cuts too.
std::vector<KillSequence> BetweenFrames() {
  std::vector<KillSequence> chosen;
  for (KillSequence& action : Actions()) {
    if (action.name == "Drop" || action.name == "DropBesidePortal" || action.name == "VideoCell" ||
        action.name == "LastDropAndDeal") {
      chosen.push_back(std::move(action));
    }
  }
  // A level begun again by RETRY on its lose popup, which deals its first tray afresh.
  KillSequence retry = OnLevel("Retry", 100, "2002", Then(kBeforeTheLosingDrop, {"drop 2 16", "settle"}),
                               {"tap RETRY", "settle"}, 240, {"--record", "coin=1000"});
  chosen.push_back(std::move(retry));
  return chosen;
}

KillTable& FrameTable() {
  static KillTable table(BetweenFrames(), kStride, true);
  return table;
}

KillTable& CommitTable() {
  static KillTable table(Actions(), kStride, false);
  return table;
}

class KilledAction : public testing::TestWithParam<KillPoint> {};

// A move in play, a video cell, a portal and a level begun again: a kill at any frame leaves the record and the board
// that a game closed at that frame leaves.
TEST_P(KilledAction, HoldsWhatAClosedGameHoldsOnTheBoardToo) {
  FrameTable().ExpectKillsHoldWhatClosingHolds(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledAction, testing::ValuesIn(FrameTable().Points()), KillPointName);

// The portal's row is only worth its cuts if its drop pays coins.
TEST(KilledPortal, TheDropOfItsRowPaysCoins) {
  TemporaryFolder folder;
  DrivenGame game(folder.Path(), Then(OnMonday(kPortalSeed), {"--record", "level=31", "--record", "coin=100"}));
  for (const std::string& command : Then(kIntoTheLevel, {"drop 0 6", "settle"})) game.Run(command);
  EXPECT_GT(game.State()["record"]["gameData"]["coin"].get<int>(), 100);
  game.Quit();
}

// A kill between any two commits of an action leaves all of it or none of it, in the record and on the board.
ZANTRIX_KILLED_AT_EVERY_COMMIT(KilledCommitAction, CommitTable(), true);

}  // namespace
}  // namespace zantrix

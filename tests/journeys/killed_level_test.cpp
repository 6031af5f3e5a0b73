#include <map>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/killed_game.h"

namespace zantrix {
namespace {

using engine::Json;

/// The game is killed every so many frames of each sequence, from its start to its end. The end of each step is a
/// point too, since a step's answer often comes in the frames just after it.
constexpr int kStride = 8;

const std::vector<std::string> kOptions = OnMonday("2002");
/// A player who has come some way, with coins for a revive.
const std::vector<std::string> kPlayer = {"--record", "level=100", "--record", "coin=1000"};
/// A player on a level that the bot wins on this seed.
const std::vector<std::string> kBeginner = {"--record", "level=2", "--record", "coin=1000"};
/// The level played by the bot to its end: level 100 is lost, its lose popup coming up, and level 2 is won, its win
/// chain beginning.
const std::vector<std::string> kPlayed = {"settle", "tap PLAY", "settle", "autoplay"};

/// The options that give the player `lives` lives, the next due at 09:10 when some are missing.
std::vector<std::string> Lives(int lives) {
  if (lives >= 5) return {};
  return {"--record", fmt::format(R"(heartData={{"heartCount":{},"targetRecoveryTime":{}}})", lives,
                                  R"({"years":2027,"months":1,"days":4,"hours":9,"minutes":10})")};
}

/// Starts at the end of the level that `preset` leads to: its chain beginning, or, when `settled`, its popup in place.
KillSequence AtTheEnd(std::string name, const std::vector<std::string>& preset, bool settled,
                      std::vector<std::string> steps, long frames) {
  std::vector<std::string> lead = kPlayed;
  if (settled) lead.push_back("settle");
  return {.name = std::move(name),
          .options = kOptions,
          .preset = preset,
          .prepare = kFirstStart,
          .lead = std::move(lead),
          .steps = std::move(steps),
          .frames = frames};
}

/// From the lose popup of level 100.
KillSequence Lost(std::string name, bool settled, std::vector<std::string> steps, long frames) {
  return AtTheEnd(std::move(name), kPlayer, settled, std::move(steps), frames);
}

/// From the win chain of level 2.
KillSequence Won(std::string name, bool settled, std::vector<std::string> steps, long frames) {
  return AtTheEnd(std::move(name), kBeginner, settled, std::move(steps), frames);
}

std::vector<KillSequence> Sequences() {
  return {
      Won("WinChain", false, {"settle"}, 228),
      Won("Next", true, {"tap NEXT", "settle"}, 225),
      Won("ExtraCoins", true, {"tap ExtraCoins", "wait 3", "settle"}, 407),
      Lost("Loss", false, {"settle"}, 25),
      // Each revive runs on through its bombs' flight and blasts, and the board's answer to them.
      Lost("ReviveByCoins", true, {"tap ReviveByCoins", "settle", "wait 1", "settle"}, 177),
      Lost("ReviveByVideo", true, {"tap ReviveByVideo", "wait 3", "settle", "wait 1", "settle"}, 359),
      Lost("Retry", true, {"tap RETRY", "settle"}, 234),
      Lost("Home", true, {"tap HOME", "settle"}, 102),
  };
}

KillTable& Table() {
  static KillTable table(Sequences(), kStride, true);
  return table;
}

/// The same sequences, each killed at every commit that it makes, and each start after it taking up the level.
KillTable& CommitTable() {
  static KillTable table(
      [] {
        std::vector<KillSequence> sequences;
        for (KillSequence& sequence : Sequences()) {
          // The win and the loss are saved with the board that settles at the end of the lead, which the single
          // actions' table cuts; the win chain and the lose popup that follow write nothing.
          if (sequence.name == "WinChain" || sequence.name == "Loss") continue;
          sequence.takeUp = true;
          sequences.push_back(std::move(sequence));
        }
        return sequences;
      }(),
      kStride, false);
  return table;
}

class KilledLevel : public testing::TestWithParam<KillPoint> {};

// A kill at any frame leaves the player holding what a player who closed the game at that frame holds, at the next
// start and at the one after.
TEST_P(KilledLevel, HoldsWhatAClosedGameHolds) { Table().ExpectKillsHoldWhatClosingHolds(GetParam()); }

// The lose screen with the last life: whether the game heard a pause or not, the next start has taken the life, and
// PLAY offers lives instead of the lost board.
TEST(KilledLoseScreen, OwesItsLifeOnceAndNoFreeLevel) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused first" : "not paused");
    TemporaryFolder folder;
    std::vector<std::string> options = kOptions;
    options.insert(options.end(), {"--record", "level=100"});
    const std::vector<std::string> given = Lives(1);
    options.insert(options.end(), given.begin(), given.end());
    {
      DrivenGame game(folder.Path(), options);
      for (const std::string& command : kPlayed) game.Run(command);
      if (paused) game.Run("pause");
      game.Kill();
    }
    for (int start = 0; start < 2; ++start) {
      DrivenGame game(folder.Path(), kOptions);
      game.Run("settle");
      EXPECT_EQ(game.State()["record"]["gameData"]["heartData"]["heartCount"], 0);
      game.Run("tap PLAY");
      game.Run("settle");
      const Json state = game.State();
      EXPECT_EQ(state["scene"], "Home");
      EXPECT_EQ(state["popups"], Json::parse(R"(["UIHome", "HeartInfoPopup"])"));
      game.Quit();
    }
  }
}

// A pending loss dated before the game was installed, as a damaged record may date it, is charged as of the start that
// finds it, and not decades back, whose lives would all have come back since; one dated after the install keeps its
// moment.
TEST(KilledLoseScreen, ALossDatedBeforeTheInstallIsChargedAsOfTheStart) {
  TemporaryFolder installed;
  {
    DrivenGame game(installed.Path(), kOptions);
    game.Run("settle");
    game.Quit();
  }
  for (const auto& [lossTime, next] : {std::pair(R"({"years":2000,"months":1,"days":4,"hours":9,"minutes":0})", 15),
                                       std::pair(R"({"years":2027,"months":1,"days":4,"hours":8,"minutes":59})", 15),
                                       std::pair(R"({"years":2027,"months":1,"days":4,"hours":9,"minutes":50})", 5)}) {
    SCOPED_TRACE(lossTime);
    TemporaryFolder folder;
    std::filesystem::copy(installed.Path(), folder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    DrivenGame game(folder.Path(), {"--seed", "2002", "--now", "2027-01-04T10:00:00Z", "--record", "level=100",
                                    "--record", "pendingLoss=true", "--record", fmt::format("lossTime={}", lossTime)});
    game.Run("settle");
    const Json hearts = game.State()["record"]["gameData"]["heartData"];
    EXPECT_EQ(hearts["heartCount"], 4);
    EXPECT_EQ(hearts["targetRecoveryTime"]["hours"], 10);
    EXPECT_EQ(hearts["targetRecoveryTime"]["minutes"], next);
    game.Quit();
  }
}

// A loss made while lives are unlimited would cost nothing if the screen were left then, so the game that is killed on
// it owes nothing either, even when it starts again after they have run out.
TEST(KilledLoseScreen, OwesNoLifeForALossWhileLivesWereUnlimited) {
  for (const bool unlimited : {false, true}) {
    SCOPED_TRACE(unlimited ? "unlimited" : "counted");
    TemporaryFolder folder;
    std::vector<std::string> options = kOptions;
    options.insert(options.end(), {"--record", "level=100"});
    if (unlimited) {
      options.insert(options.end(),
                     {"--record", R"(heartData={"heartCount":5,"infHeartTimeMinutes":15,)"
                                  R"("startInfHeartTime":{"years":2027,"months":1,"days":4,"hours":8,"minutes":50}})"});
    }
    {
      DrivenGame game(folder.Path(), options);
      for (const std::string& command : kPlayed) game.Run(command);
      game.Kill();
    }
    // Before the life that a counted loss costs has come back.
    DrivenGame game(folder.Path(), {"--seed", "2002", "--now", "2027-01-04T09:10:00Z"});
    game.Run("settle");
    EXPECT_EQ(game.State()["record"]["gameData"]["heartData"]["heartCount"], unlimited ? 5 : 4);
    game.Quit();
  }
}

// A game killed on its lose screen is charged as of the loss, as a game closed there is: after a break of any length it
// has the same lives, and its next life comes up as early. With lives missing, the next start counts those that have
// come back since before it charges the loss, which must not start their time afresh.
TEST(KilledLoseScreen, ChargesItsLifeAsOfTheLoss) {
  const auto livesAfter = [](int lives, bool killed, const char* next) {
    TemporaryFolder folder;
    std::vector<std::string> options = kOptions;
    options.insert(options.end(), {"--record", "level=100"});
    const std::vector<std::string> given = Lives(lives);
    options.insert(options.end(), given.begin(), given.end());
    {
      DrivenGame game(folder.Path(), options);
      for (const std::string& command : kPlayed) game.Run(command);
      game.Run("settle");
      EXPECT_EQ(game.State()["popups"], Json::parse(R"(["LosePopUp"])"));
      game.Run("pause");
      if (killed) {
        game.Kill();
      } else {
        game.Quit();
      }
    }
    DrivenGame game(folder.Path(), {"--seed", "2002", "--now", next});
    game.Run("settle");
    const Json hearts = game.State()["record"]["gameData"]["heartData"];
    game.Quit();
    return hearts;
  };
  // The loss comes half a minute after the start at 09:00; with lives missing, the next is due at 09:10.
  for (const int lives : {1, 3, 5}) {
    for (const char* next : {"2027-01-04T09:03:00Z", "2027-01-04T09:30:00Z", "2027-01-04T10:00:00Z"}) {
      SCOPED_TRACE(fmt::format("{} lives, started at {}", lives, next));
      const Json closed = livesAfter(lives, false, next);
      const Json killed = livesAfter(lives, true, next);
      EXPECT_EQ(killed, closed);
    }
  }
}

// The board that a revive paid for cleared is taken up at the next start, as after a pause, and not begun afresh.
TEST(KilledRevive, LeavesTheRevivedBoardToTakeUp) {
  TemporaryFolder folder;
  Json board;
  {
    std::vector<std::string> options = kOptions;
    options.insert(options.end(), kPlayer.begin(), kPlayer.end());
    DrivenGame game(folder.Path(), options);
    for (const std::string& command : kPlayed) game.Run(command);
    for (const char* command : {"settle", "tap ReviveByCoins", "settle", "wait 1", "settle"}) game.Run(command);
    board = game.State()["level"];
    ASSERT_EQ(game.State()["popups"], Json::array()) << "the revive is over";
    game.Kill();
  }
  DrivenGame game(folder.Path(), kOptions);
  for (const char* command : {"settle", "tap PLAY", "settle"}) game.Run(command);
  const Json state = game.State();
  EXPECT_EQ(state["scene"], "InGame");
  EXPECT_EQ(state["level"]["score"], board["score"]);
  EXPECT_EQ(state["level"]["goals"], board["goals"]);
  game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledLevel, testing::ValuesIn(Table().Points()), KillPointName);

// A kill between any two commits of the sequence leaves all of what it does or none of it.
ZANTRIX_KILLED_AT_EVERY_COMMIT(KilledCommitLevel, CommitTable(), false);

}  // namespace
}  // namespace zantrix

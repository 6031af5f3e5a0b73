#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "drive/widgets.h"
#include "framework/popups/popup.h"
#include "meta/rewards/reward_display_utility.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using Settle = GameTest;

TEST_F(Settle, WaitsUntilTheRewardPopupHasRevealedItsGifts) {
  Driver& game = Start();
  RewardDisplayUtility::Show(MakeGifts(CoinGift(100), HammerGift(2)));
  EXPECT_EQ(RunCommand(game, "settle"), (Json{{"ok", true}}));

  const std::optional<Widget> claim = FindWidget("Claim");
  ASSERT_TRUE(claim);
  EXPECT_TRUE(claim->tappable);
  EXPECT_TRUE(FindWidget("Tap to claim"));
}

using Autoplay = LevelTest;

TEST_F(Autoplay, RefusesALevelThatIsAlreadyWon) {
  Play(Flower("0: {stack: R2}", "target: 10"));
  EXPECT_EQ(RunCommand(*driver, "autoplay")["result"], "won");
  driver->Settle();

  EXPECT_EQ(RunCommand(*driver, "autoplay"),
            (Json{{"ok", false}, {"error", "no level is in play: the one on the board is won"}}));
  EXPECT_EQ(PopUp::ShownNames(), std::vector<std::string>{"WinPopUp"});
}

}  // namespace
}  // namespace zantrix

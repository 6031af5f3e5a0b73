/*
 * Pays rewards, shows them in the gift popup and follows their flight to the counters on a spawned
 * top bar. The stock is paid at the claim, while the coin counter moves later, through the change
 * events that the fixture records. The tests also check that input is blocked during a flight and
 * released after it, and that effect nodes are reused.
 */
#include <algorithm>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "framework/widgets/block_ui.h"
#include "meta/coins/coin_manager.h"
#include "meta/lives/heart_system.h"
#include "meta/rewards/arrange_strategy.h"
#include "meta/rewards/effect_pools.h"
#include "meta/rewards/gift_package_display.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/rewards/reward_effect_layer.h"
#include "meta/rewards/reward_effectors.h"
#include "player/database.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

// The tests look these nodes up by name: the pills and Play are where gifts land, and Source is
// where the bare flights start.
constexpr auto kTopBar = R"(
use: Kit/Screen
children:
  - {use: Lives/LivesPill, rect: {at: [-170, 850]}}
  - {use: Coins/CoinPill, rect: {at: [170, 850]}}
  - {name: Play, rect: {at: [0, -600], size: 100}, components: {TargetReward: {targetStrategy: ItemInGameRewardTarget}}}
  - {name: Source, rect: {size: 100}}
)";

class Rewards : public SceneTest {
 protected:
  Rewards() {
    // Set before the bar is spawned, because the coin pill reads the balance when it appears.
    Database::SetCoin(1000);
    Spawn("{use: Kit/Screen, rect: stretch, components: {BlockUI: {}}}");
    Assets::Spawn(RewardEffectLayer::kPath);
    bar = Spawn(kTopBar);
    CoinManager::onCoinChange.Subscribe(Owner::App(), [this](int value) { shown.push_back(value); });
  }

  static bool Blocked() { return BlockUI::Instance()->GetNode().ActiveSelf(); }
  // Counts components, inactive ones included, so pooled nodes waiting for reuse are in the total
  // and a rise means that something new was created.
  static std::size_t NodesInLayer() {
    return RewardEffectLayer::Instance()->GetNode().GetAllInChildren<Component>(Search::All).size();
  }
  static void Grant(const Gifts& gifts) {
    RewardDisplayUtility::Claim(gifts, "test");
    RewardDisplayUtility::Show(gifts);
  }
  // A failed ASSERT here leaves just this helper; the calling test goes on with its own checks.
  void TakeGifts() {
    ASSERT_TRUE(driver.WaitUntil([] { return FindWidget("Claim").has_value(); }, 5));
    Tap(driver, "Claim");
    driver.Wait(5);
  }

  Ref<Node> bar;
  std::vector<int> shown;
};

TEST(ArrangeStrategy, LaysGiftsOutInArcs) {
  // The length of a row is the number of gifts asked for. Neighbours in an arc of radius 400 stand
  // 30 degrees apart, so two gifts sit at 15 degrees to either side: 400 * sin 15 = 103.5 and 400
  // * cos 15 = 386.4. Five split into arcs of 3 and 2, seven into 3, 2 and 2, with the arcs 350
  // apart and centred as a group, hence 386.4 + 175 - 350 = 211.4.
  const std::vector<Vec2> kLayouts[] = {
      {},
      {{0, 400}},
      {{103.5, 386.4}, {-103.5, 386.4}},
      {{0, 575}, {200, 521.4}, {-200, 521.4}, {103.5, 211.4}, {-103.5, 211.4}},
      {{0, 750}, {200, 696.4}, {-200, 696.4}, {103.5, 386.4}, {-103.5, 386.4}, {103.5, 36.4}, {-103.5, 36.4}},
  };
  for (const auto& expected : kLayouts) {
    const auto positions = ArrangeStrategy::GetRadiusArrange(static_cast<int>(expected.size()), 400, 350, 60, 3);
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(glm::distance(positions[i], expected[i]), 0.1f);
  }
}

TEST_F(Rewards, AGiftPopsUpOnTimeAndCountsTheCoinsUp) {
  Grant(MakeGifts(CoinGift(100)));
  // Together with the next wait this brackets the gift's appearance between 2.15 and 2.35 seconds.
  driver.Wait(2.15f);
  EXPECT_FALSE(FindWidget("100"));
  driver.Wait(0.2f);
  EXPECT_TRUE(FindWidget("100") && !FindWidget("Claim"));
  driver.Wait(0.2f);
  EXPECT_TRUE(FindWidget("1,000"));

  Tap(driver, "Claim");
  EXPECT_TRUE(GiftPackageDisplay::Clicked());
  driver.Wait(0.5f);
  EXPECT_FALSE(GiftPackageDisplay::Clicked());
  EXPECT_TRUE(Blocked());

  driver.Wait(3);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(FindWidget("1,100"));
  EXPECT_EQ(Database::Coin(), 1100);
  EXPECT_TRUE(shown.size() >= 9 && shown.size() <= 11);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  // All but one of the values are equal steps: 11 values mean 10 steps of 100 / 10, so the first
  // is 1010.
  EXPECT_EQ(shown.front(), 1000 + 100 / static_cast<int>(shown.size() - 1));
}

TEST_F(Rewards, EveryKindReachesItsCounterAndIsReused) {
  const Gifts gifts = MakeGifts(AddHeartGift(), InfHeartGift(15), HammerGift(), SwapGift(), RefreshGift());
  Grant(gifts);
  // Collected while the popup is open; the references are used after the flight, when the
  // presenters are inactive.
  const auto presenters = PopUp::Get<GiftPackageDisplay>()->GetNode().GetAllInChildren<IPresenter>(Search::All);
  TakeGifts();
  EXPECT_TRUE(FindWidget("UnlimitedLeft"));
  EXPECT_FALSE(Blocked());
  ASSERT_EQ(presenters.size(), gifts.size());
  for (std::size_t i = 0; i < presenters.size(); ++i) {
    // The first two gifts concern lives and land on the pill's icon; the three items land on Play.
    const Vec3 counter = bar->Find(i < 2 ? "LivesPill/Icon" : "Play")->Position();
    EXPECT_LT(glm::distance(presenters[i]->Transform().Position(), counter), 1);
    EXPECT_FALSE(presenters[i]->Transform().ActiveSelf());
  }

  // The first round may create nodes; the second, with the same gifts, has to manage with those.
  const std::size_t warm = NodesInLayer();
  Grant(gifts);
  TakeGifts();
  EXPECT_EQ(NodesInLayer(), warm);
}

TEST_F(Rewards, ASecondRewardJoinsOneThatWasNotTakenYet) {
  Grant(MakeGifts(CoinGift(100)));
  driver.Wait(3);
  // Granted while the first popup still waits for its tap, so one Claim takes both gifts.
  Grant(MakeGifts(HammerGift(7)));
  driver.Wait(3);
  EXPECT_TRUE(FindWidget("100") && FindWidget("7"));
  TakeGifts();
  EXPECT_TRUE(FindWidget("1,100") && !FindWidget("7"));
}

// Crosses each flight with each mishap, a destroyed target and a killed tween. Either way the
// input block has to be lifted, or the player would be locked out.
TEST_F(Rewards, AFlightEndsWhateverBecomesOfItsNodes) {
  const std::function<Tween(Node&)> kFlights[] = {
      [](Node& from) { return CoinRewardEffector().DoEffect(from, 100); },
      [](Node& from) { return HeartRewardEffector().DoEffect(from); },
      [](Node& from) { return HammerRewardEffector().DoEffect(from); },
      [](Node& from) { return StarRewardEffector().DoEffect(from); },
  };
  const std::function<void(const Tween&)> kMishaps[] = {
      [&](const Tween&) { bar->DestroyNow(); },
      [&](const Tween& flight) { flight.Kill(); },
  };
  for (const auto& fly : kFlights) {
    for (const auto& mishap : kMishaps) {
      // The mishap that destroys the bar empties this reference, so the next round needs a new
      // one.
      if (!bar) bar = Spawn(kTopBar);
      // The star flight is handed its target here, and again after the bar has been replaced.
      StarRewardEffector::SetTarget(bar->Find("Play"));
      const Tween flight = fly(*bar->Find("Source"));
      driver.Wait(0.3f);
      EXPECT_TRUE(Blocked());
      mishap(flight);
      driver.Wait(3);
      EXPECT_FALSE(Blocked());
    }
    // With the bar gone, the flight starts with no counter to reach and must still leave the input
    // free.
    bar->DestroyNow();
    fly(Node::Create("Without a target"));
    driver.Wait(3);
    EXPECT_FALSE(Blocked());
  }
}

TEST_F(Rewards, TheLatestCounterOnScreenIsTheTarget) {
  const Ref<Node> first = CoinRewardTarget::Target();
  // A TargetReward with no strategy named serves as a coin target, so these two compete with the
  // coin pill.
  Node& hidden = Spawn("components: {TargetReward: {}}");
  Node& destroyed = Spawn("components: {TargetReward: {}}");
  EXPECT_EQ(CoinRewardTarget::Target(), &destroyed);
  destroyed.DestroyNow();
  EXPECT_EQ(CoinRewardTarget::Target(), &hidden);
  hidden.SetActive(false);
  EXPECT_EQ(CoinRewardTarget::Target().Get(), first.Get());
  // With no target left on screen the first one is still returned, inactive as it is, and not
  // null.
  bar->SetActive(false);
  EXPECT_EQ(CoinRewardTarget::Target().Get(), first.Get());
}

}  // namespace
}  // namespace zantrix

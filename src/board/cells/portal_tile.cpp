#include "board/cells/portal_tile.h"

#include "board/level_manager.h"
#include "board/signals.h"
#include "engine/core/instantiate.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "level/score/hex_shape_effect.h"
#include "meta/coins/amount.h"
#include "meta/coins/coin_manager.h"
#include "meta/rewards/effect_utility.h"
#include "meta/rewards/target_reward.h"

namespace zantrix {
namespace {

constexpr float kEffectSeconds = 3;

}  // namespace

void PortalTileEntity::Impact(HexColor) {
  Node& effect = Instantiate(*impactVfxTemplate);
  effect.SetPosition(GetNode().Position());
  effect.DestroyAfter(kEffectSeconds);
  // Drawn from the board, so that a board taken up after a kill pays as it would have.
  if (LevelManager::Instance()->Chance().Value() <= coinRate) return PayCoins();
  MessageBus::Broadcast(GemSignal{{.tileEntity = this}});
  impactGemSfx.Play();
}

void PortalTileEntity::PayCoins() {
  // The coins are the player's with the board that earned them, in one save, so that a kill cannot keep one without
  // the other.
  LevelManager::Instance()->OweCoins(LevelManager::Instance()->Chance().Range(coinMin, coinMax + 1));
  impactCoinSfx.Play();

  const Ref<Node> counter = CoinRewardTarget::Target();
  const Ref<Node> coin = Instantiate(*coinTemplate, &GetNode());
  const Vec3 destination = counter ? VFXHelper::WorldPointOf(*counter) : GetNode().Position();
  VFXHelper::RiseAndFly(*coin, delay, destination).OnComplete(Owner::App(), [coin, counter] {
    if (counter) EffectUtility::BlinkImpactEffect(*counter);
    ICoinManager& coins = Service<ICoinManager>::Impl();
    const Ref<LevelManager> level = LevelManager::Instance();
    coins.OnCoinChange(SaturatingSum(coins.CurrentCoin(), level ? level->OwedCoins() : 0));
    if (coin) coin->Destroy();
  });
}

}  // namespace zantrix

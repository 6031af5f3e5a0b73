#include "board/cells/portal_tile.h"

#include "board/signals.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "level/score/hex_shape_effect.h"
#include "meta/coins/coin_manager.h"
#include "meta/gifts/gift.h"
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
  if (Random::Rules().Value() <= coinRate) return PayCoins();
  MessageBus::Broadcast(GemSignal{{.tileEntity = this}});
  impactGemSfx.Play();
}

void PortalTileEntity::PayCoins() {
  CoinGift(Random::Rules().Range(coinMin, coinMax + 1)).ClaimGift("portal_tile");
  impactCoinSfx.Play();

  const Ref<Node> counter = CoinRewardTarget::Target();
  const Ref<Node> coin = Instantiate(*coinTemplate, &GetNode());
  const Vec3 destination = counter ? VFXHelper::WorldPointOf(*counter) : GetNode().Position();
  VFXHelper::RiseAndFly(*coin, delay, destination).OnComplete(Owner::App(), [coin, counter] {
    if (counter) EffectUtility::BlinkImpactEffect(*counter);
    Service<ICoinManager>::Impl().OnCoinChange();
    if (coin) coin->Destroy();
  });
}

}  // namespace zantrix

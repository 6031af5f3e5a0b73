#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/audio/sound.h"
#include "framework/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

// Neither button does anything while lives are full or unlimited.

/// Gives one life for a rewarded video.
class RecoveryHeartByAds : public Component, public IClickHandler {
  void OnClick() override;

  Audio refillAudio;

  FIELDS(RecoveryHeartByAds, (Component), refillAudio)
};

/// Sells one life for coins, or opens the shop when they do not suffice.
class RecoveryHeartByCoin : public Component, public IClickHandler {
  void OnCreate() override;
  void OnClick() override;

  Ref<Text> textAmount;
  int price = 150;
  Audio refillAudio;

  FIELDS(RecoveryHeartByCoin, (Component), textAmount, price, refillAudio)
};

}  // namespace zantrix

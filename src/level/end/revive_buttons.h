#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// Revives the level for a rewarded video.
class ButtonRevive : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  Ref<Node> popUp;

  FIELDS(ButtonRevive, (Component), popUp)
};

/// Revives the level for coins, or opens the shop when there are too few.
class ButtonReviveWithCoin : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  void OnEnable() override;

  Ref<Node> popUp;
  Ref<Text> priceText;

  FIELDS(ButtonReviveWithCoin, (Component), popUp, priceText)
};

}  // namespace zantrix

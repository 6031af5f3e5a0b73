#pragma once

#include "framework/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// The coin counter. It shows the balance when it appears, and from then on what `OnCoinChange` tells it.
class CoinBar : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(int value);

  Ref<Text> amountText;

  FIELDS(CoinBar, (Component), amountText)
};

}  // namespace zantrix

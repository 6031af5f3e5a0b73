#pragma once

#include <string>

#include "board/signals.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// Shows the number of the loaded level in its node's text.
class LevelText : public MonoSubscriber<LevelSignal> {
 public:
  void UpdateUI();

 private:
  void OnEnable() override { UpdateUI(); }
  bool OnSignal(const LevelSignal& signal) override;

  std::string prefix = "Level ";

  FIELDS(LevelText, (Component), prefix)
};

/// Shows the level that the player has reached, as of when it is enabled.
class UILevelDisplay : public Component {
  void OnEnable() override;

  Ref<Text> levelNumber;

  FIELDS(UILevelDisplay, (Component), levelNumber)
};

}  // namespace zantrix

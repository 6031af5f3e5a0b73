#pragma once

#include <vector>

#include "framework/popups/popup.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class IRequirementVisualElement;

/// Shows what a won level achieved and what it pays.
class WinPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/WinPopUp_new.template";

  /// Makes an entry for each goal of the level.
  void Initialize();

 private:
  Ref<Node> resultTransform;
  /// The score as it is shown alone, and beside goals.
  Ref<Node> hexStandalone;
  Ref<Node> hexWithRequirements;

  FIELDS(WinPopUp, (Component), resultTransform, hexStandalone, hexWithRequirements)
};

/// Shows the level's score in its node's text.
class ResultScore : public Component {
  void OnEnable() override;

  FIELDS(ResultScore, (Component))
};

/// Shows what a lost level lacks, and the ways on from it.
class LosePopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/LosePopUp_new.template";

 private:
  void OnEnable() override;

  Ref<Text> remainScore;
  Ref<Node> resultGroup;
  /// The first is shown when a revive has something to clear, and else the second.
  Ref<Node> reviveOffer;
  Ref<Node> noRevive;

  std::vector<Ref<IRequirementVisualElement>> loseRequirementVisuals;

  FIELDS(LosePopUp, (Component), remainScore, resultGroup, reviveOffer, noRevive)
};

}  // namespace zantrix

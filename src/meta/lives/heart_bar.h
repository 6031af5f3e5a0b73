/*
 * Gives each state of the lives its own parts in a top bar. `HeartDisplay` calls `HideStates`
 * before the show methods, so each of those only has to switch its own parts on.
 */
#pragma once

#include "meta/lives/heart_display.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// The lives counter of a top bar.
class HeartBar : public HeartDisplay {
  void OnCreate() override;

  void HideStates() override;
  void ShowInfHeart() override;
  void ShowMaxHeart() override { fullObject->SetActive(true); }
  void ShowHeartCount(int count) override;
  void ShowRecoveryHeart() override { recoveryCountdown->GetNode().SetActive(true); }

  // Shown beside the count, while lives are missing.
  Ref<MonoCountdown> recoveryCountdown;
  Ref<MonoCountdown> infEnergyCountdown;
  Ref<Text> countHeartText;
  // After a redraw exactly one of these three is active.
  Ref<Node> infObject;
  Ref<Node> fullObject;
  Ref<Node> countObject;

  FIELDS(HeartBar, (HeartDisplay), recoveryCountdown, infEnergyCountdown, countHeartText, infObject, fullObject,
         countObject)
};

}  // namespace zantrix

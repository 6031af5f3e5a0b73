#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "framework/popups/popup.h"
#include "meta/lives/heart_display.h"

namespace zantrix {

/// Shows the lives and the ways to get more. It closes by itself when they are full.
class HeartInfoPopup : public HeartDisplay, public IPopUp {
 public:
  static constexpr auto kPath = "UI/HeartInfoPopup";

 private:
  void OnCreate() override;

  void HideStates() override;
  void ShowInfHeart() override;
  void ShowMaxHeart() override;
  void ShowHeartCount(int count) override;
  void ShowRecoveryHeart() override { recoveryCountdown->GetNode().SetActive(true); }

  std::vector<Ref<Node>> heartImages;
  Ref<MonoCountdown> recoveryCountdown;
  /// Stands in for the countdown when unlimited lives are bought from this popup.
  Ref<Node> infObject;

  FIELDS(HeartInfoPopup, (HeartDisplay), heartImages, recoveryCountdown, infObject)
};

/// Opens the lives popup, as long as there is room for another life.
class ButtonShowHeartInfo : public Component, public IClickHandler {
  void OnClick() override;

  FIELDS(ButtonShowHeartInfo, (Component))
};

}  // namespace zantrix

#pragma once

#include <vector>

#include "framework/popups/popup.h"

namespace engine {
class Button;
}  // namespace engine

namespace zantrix {

class DailyTaskStarManager;
class MonoCountdown;

/// The day's tasks under the star bar. Its template is inactive, since waking the list collects the stars.
class DailyTaskPopup : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/DailyTaskPopUp.template";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnNextDay();

  Ref<Button> closeButton;
  Ref<Button> tutorialButton;
  Ref<DailyTaskStarManager> starManager;
  Ref<MonoCountdown> countdown;

  FIELDS(DailyTaskPopup, (Component), closeButton, tutorialButton, starManager, countdown)
};

/// Explains tasks, stars and chests in pictures that appear one by one.
class DailyTaskTutorialPopup : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/DailyTaskTutorialPopup.template";

  /// Shown, and still bringing in its steps; it cannot be left until they are all in.
  bool Revealing() const { return ActiveAndEnabled() && reveal.Running(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine Reveal();

  /// Pictures and arrows by turns.
  std::vector<Ref<Node>> transforms;
  Ref<Button> back;
  float imageDuration = 0.25f;
  float arrowDuration = 0.2f;
  float startScale = 0.2f;

  RoutineHandle reveal;

  FIELDS(DailyTaskTutorialPopup, (Component), transforms, back, imageDuration, arrowDuration, startScale)
};

}  // namespace zantrix

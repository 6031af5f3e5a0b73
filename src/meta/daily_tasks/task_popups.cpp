/*
 * Ties the task popup to the end of the day and to its buttons, and brings in the tutorial's
 * pictures one by one. The tutorial opens by itself once, under a stored flag, and after that from
 * its button. Each time it is enabled its steps start hidden and small again, and the back button
 * stays off until `Reveal` has run through.
 */
#include "meta/daily_tasks/task_popups.h"

#include "engine/device/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_progress.h"
#include "meta/time/countdown.h"
#include "meta/time/daily_reset.h"

namespace zantrix {
namespace {

constexpr auto kHasOpenedKey = "IsFirstTimeOpenDailyTask";

void ShowTutorial() {
  constexpr int kLayer = 100;
  PopUp::Show(PopUp::Get<DailyTaskTutorialPopup>(), kLayer);
}

}  // namespace

void DailyTaskPopup::OnCreate() {
  countdown->SetupTargetTime(std::make_unique<DailyResetTargetTime>(DailyTaskManager::Day()));
  countdown->StartCountDown();
  countdown->RegistryExpireTime({this, [this] { OnNextDay(); }});
  closeButton->onClick.Subscribe(this, [this] { PopUp::Hide(this); });
  tutorialButton->onClick.Subscribe(this, ShowTutorial);
}

void DailyTaskPopup::OnNextDay() {
  // The record is reset before the star bar is told, so that the bar finds the new day's stars.
  DailyTaskManager::CheckNewDay();
  starManager->OnNextDay();
}

void DailyTaskPopup::OnStart() {
  if (Preferences::GetInt(kHasOpenedKey, 0) != 0) return;
  ShowTutorial();
  // Set after the tutorial is shown: a stop in between shows it again rather than never.
  Preferences::SetInt(kHasOpenedKey, 1);
}

void DailyTaskTutorialPopup::OnCreate() {
  back->onClick.Subscribe(this, [this] { GetNode().SetActive(false); });
}

void DailyTaskTutorialPopup::OnEnable() {
  back->SetInteractable(false);
  for (const Ref<Node>& step : transforms) {
    step->SetActive(false);
    step->SetLocalScale(startScale);
  }
  reveal = StartRoutine(Reveal());
}

Routine DailyTaskTutorialPopup::Reveal() {
  constexpr float kDelaySeconds = 0.3f;
  // How far a picture or an arrow has grown when the next one starts.
  constexpr float kImageLead = 0.65f;
  constexpr float kArrowLead = 0.5f;

  co_await Seconds(kDelaySeconds);
  for (std::size_t i = 0; i < transforms.size(); ++i) {
    const bool isImage = i % 2 == 0;
    const float seconds = isImage ? imageDuration : arrowDuration;
    transforms[i]->SetActive(true);
    tween::Scale(transforms[i], 1, seconds).SetEase(Ease::OutBack);
    // With the default durations an arrow starts 0.1625 s after its picture, and the next picture
    // 0.1 s after that arrow.
    co_await Seconds(seconds * (isImage ? kImageLead : kArrowLead));
  }
  back->SetInteractable(true);
}

}  // namespace zantrix

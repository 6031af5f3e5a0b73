/*
 * Runs the preview of each loaded level as a coroutine and raises OnCompleteEvents at its end. A
 * LevelSignal hides the interface at once and starts the preview; if one is still running, it is
 * ended first.
 */
#include "level/start/start_level_event.h"

#include "level/power_ups/unlocks.h"
#include "level/score/canvas_in_game.h"
#include "level/start/target_level_preview.h"
#include "level/tutorials/cell_tutorials.h"

namespace zantrix {
namespace {

constexpr float kPauseBefore = 0.25f;
constexpr float kReadingTime = 0.9f;

}  // namespace

bool StartLevelEvent::Previewing() { return shown && shown->previewing; }

bool StartLevelEvent::OnSignal(const LevelSignal&) {
  const auto popUp = PopUp::Get<TargetLevelPreview>();
  if (std::exchange(previewing, true)) {
    // Stopped before its step is completed, or the finished step could let the old routine go on
    // to its next one.
    preview.Stop();
    step.Complete();
    PopUp::Hide(popUp).Complete();
  }
  // What the level that was left still shows would stand beside the new one's preview.
  PowerUpUnlockPopUp::Withdraw();
  ObjectiveTutorialPopup::Withdraw();
  popUp->SetTarget(*decorScoreBar);
  CanvasInGame::Instance()->HideDefaultUI().Complete();
  preview = StartRoutine(Preview(popUp));
  return true;
}

Routine StartLevelEvent::Preview(Ref<TargetLevelPreview> popUp) {
  co_await Seconds(kPauseBefore);
  co_await Step(PopUp::Show(popUp));
  popUp->SetupTargetGroup();
  co_await Step(popUp->DoPreview());
  co_await Seconds(kReadingTime);
  co_await Step(Sequence().Append(CanvasInGame::Instance()->ShowDefaultUI()).Join(popUp->DoMove()));
  // Follows the slide of the interface, because the icons fly to where their counters rest.
  co_await Step(popUp->MoveToTarget());
  co_await Step(PopUp::Hide(popUp));
  // Cleared before the event, so that subscribers already find Previewing() false.
  previewing = false;
  OnCompleteEvents.Raise();
}

}  // namespace zantrix

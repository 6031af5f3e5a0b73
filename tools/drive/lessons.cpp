/*
 * Finds what the game is teaching at the moment and does it with pointer gestures. FollowLesson
 * tries the popups, then a power-up tutorial, then a hint, and stops at the first that reports
 * progress, so callers repeat it until it returns false. Waits that run out become a DriveError.
 */
#include "drive/lessons.h"

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "framework/popups/popup.h"
#include "level/power_ups/unlocks.h"
#include "level/tutorials/beginner_tutorial.h"
#include "level/tutorials/cell_tutorials.h"
#include "level/tutorials/power_up_tutorials.h"

namespace zantrix {
namespace {

// In seconds of game time. It is far below the 120 s that WaitUntil allows by default, so a stuck
// lesson fails early.
constexpr float kPatience = 5;

void Await(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
  if (!driver.WaitUntil(condition, kPatience)) throw DriveError(fmt::format("waited in vain for {}", what));
}

/// Another popup may lie over an explanation, and only the upper one can be tapped.
template <class PopUpKind>
bool Dismiss(Driver& driver, std::string_view button) {
  if (!Scenes::Find<PopUpKind>()) return false;
  driver.Settle();
  // The popup went away while the game settled. Frames have run, so this counts as progress and
  // the caller looks afresh.
  if (!Scenes::Find<PopUpKind>()) return true;
  // Returning false lets FollowLesson go on to the other kind: with an unlock popup over an
  // objective one, the first Dismiss declines and the second taps "CLAIM".
  if (PopUp::ShownNames().back() != TypeName(typeid(PopUpKind))) return false;
  Tap(driver, button);
  driver.Settle();
  return true;
}

template <class Input>
void AwaitInput(Driver& driver) {
  Await(
      driver, [] { return PowerUpManager::Instance()->Inputs().Get<Input>()->Enabled(); }, "the power-up's input");
}

void UsePowerUp(Driver& driver, Ref<PowerUpTutorial> tutorial) {
  if (const auto hammer = tutorial.As<HammerTutorial>()) {
    AwaitInput<DestroyAllStackInTileInput>(driver);
    TapAt(driver, StackPoint(hammer->Target()->TileIndex()));
  } else if (const auto swap = tutorial.As<SwapStackTutorial>()) {
    AwaitInput<SwapStackInTileInput>(driver);
    Drag(driver, StackPoint(swap->First()->TileIndex()), StackPoint(swap->Last()->TileIndex()));
  }
  Await(
      driver, [&] { return !tutorial && !PowerUpManager::Instance()->Inputs().GetNode().ActiveSelf(); },
      "the end of the tutorial");
}

bool FollowPowerUpTutorial(Driver& driver) {
  const Ref<PowerUpTutorial> tutorial = Scenes::Find<PowerUpTutorial>();
  if (!tutorial) return false;
  // It lays out its button when it starts.
  driver.Step();
  // That frame may have ended the tutorial, so the reference is tested again before use.
  if (!tutorial) return true;
  if (const auto button = tutorial->AwaitedButton()) {
    TapAt(driver, button->GetNode().WorldRect().Center());
    // A button still awaited after the tap would make a caller's loop tap it forever, so this
    // throws instead.
    if (tutorial && tutorial->AwaitedButton()) throw DriveError("the tutorial's button took no tap");
  } else {
    UsePowerUp(driver, tutorial);
  }
  driver.Settle();
  return true;
}

bool FollowHint(Driver& driver) {
  const Ref<BeginnerTutorial> tutorial = Scenes::Find<BeginnerTutorial>();
  if (!tutorial || !tutorial->Shown()) return false;
  const auto [slot, cell] = *tutorial->Shown();
  const auto& slots = LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes();
  // Drop takes the slot's index, whereas the hint names its box; the position in the spawner's
  // list converts it, so the third box gives 2.
  Drop(driver, static_cast<int>(std::ranges::find(slots, slot) - slots.begin()), cell->TileIndex());
  driver.Settle();
  return true;
}

}  // namespace

bool FollowLesson(Driver& driver, bool followHints) {
  return Dismiss<ObjectiveTutorialPopup>(driver, "GOT IT") || Dismiss<PowerUpUnlockPopUp>(driver, "CLAIM") ||
         FollowPowerUpTutorial(driver) || (followHints && FollowHint(driver));
}

}  // namespace zantrix

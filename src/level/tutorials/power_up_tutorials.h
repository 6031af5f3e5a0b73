#pragma once

#include "framework/audio/sound.h"
#include "level/power_ups/hammer_input.h"
#include "level/power_ups/power_up_buttons.h"
#include "level/power_ups/swap_input.h"

namespace zantrix {

/// An overlay that lifts parts of the interface above its shade, by copying them.
class TutorialCanvas : public Component {
 public:
  /// Lays a copy of `source` exactly over it.
  Node& Add(const Node& source);

 private:
  Ref<Node> bg;

  FIELDS(TutorialCanvas, (Component), bg)
};

/// Darkens all but a copy of a power-up's button, and after the tap on it leads to the one use that is allowed.
///
/// The lesson goes step by step: the announcement of the power-up hands over, the button is taken up, the learner is
/// guided to the use, and the use is spent.
class PowerUpTutorial : public Component {
 public:
  /// Whether a lesson is under way in the scene, known without a search, since the ad break asks on every frame.
  static bool Running() { return running > 0; }

  /// The copy of the button while the tutorial waits for the tap on it; else null.
  Ref<PowerUpBase> AwaitedButton() const { return guiding ? nullptr : powerUpCopy; }

 protected:
  /// The real button.
  virtual Ref<PowerUpBase> FindButton() const = 0;
  /// Whether the board still allows what is to be taught.
  virtual bool Feasible() const { return true; }
  /// Shows the way to the one use that is allowed, and waits for as long as it is shown.
  virtual Routine Guide() = 0;
  /// Takes back what `Guide` did to the power-up's input.
  virtual void ReleaseInput() {}
  /// Notes that the lesson has been learnt.
  virtual void Learnt() = 0;
  /// Ends the tutorial, learnt or not, and gives the screen back.
  void Close();

  Ref<Node> clickHand;

 private:
  void OnCreate() override;
  void OnEnable() override { ++running; }
  void OnDisable() override { --running; }
  void OnStart() override;
  Routine Lesson();
  /// Lays a copy of the button over its shade, which passes a tap on to the button.
  void LiftButton();
  /// Keeps the copy and its hand over the button, which may still be sliding in, and over which the window may change.
  void FollowButton();
  void StartGuiding();
  /// Notes the lesson learnt in the very save that spends its own power-up, so that a game killed just after the use
  /// neither teaches it again nor asks for another. A grant between the tap and the use does not keep it from ending.
  void LearntIfSpent(const PowerUpBase& spent);

  Ref<TutorialCanvas> tutorialCanvas;
  /// Held back, like the hand, until an announcement has been claimed.
  Ref<Node> caption;
  Ref<Node> bg;

  Ref<PowerUpBase> powerUp;
  Ref<PowerUpBase> powerUpCopy;
  /// The announcement of the power-up has handed over to the lesson.
  bool announced = false;
  /// The button was tapped, and has been taken up or cannot be.
  bool tapped = false;
  bool guiding = false;
  bool learnt = false;

  /// The lessons that are awake and active.
  static inline int running = 0;

  FIELDS(PowerUpTutorial, (Component), tutorialCanvas, clickHand, bg, caption)
};

/// Has one given stack struck.
class HammerTutorial : public PowerUpTutorial {
 public:
  void Setup(int index);
  Ref<TileEntity> Target() const { return target; }

 private:
  Ref<PowerUpBase> FindButton() const override;
  bool Feasible() const override { return target && !target->Empty(); }
  /// Points at the stack until the blow is struck.
  Routine Guide() override;
  void ReleaseInput() override { input->RemoveTarget(); }
  void Learnt() override;
  /// Answers a tap beside the target by pointing at it again.
  void PointAgain();

  /// Played when a tap misses the target.
  Audio refusedAudio;

  Ref<TileEntity> target;
  Ref<DestroyAllStackInTileInput> input;

  FIELDS(HammerTutorial, (PowerUpTutorial), refusedAudio)
};

/// Has the stacks of two given cells exchanged.
class SwapStackTutorial : public PowerUpTutorial {
 public:
  void SetUp(int firstIndex, int lastIndex);
  Ref<TileEntity> First() const { return first; }
  Ref<TileEntity> Last() const { return last; }

 private:
  Ref<PowerUpBase> FindButton() const override;
  bool Feasible() const override { return first && !first->Empty(); }
  /// Glides a hand from one stack to the other whenever no stack is being carried.
  Routine Guide() override;
  void ReleaseInput() override { input->RemoveTarget(); }
  void Learnt() override;
  void ShowMoveHand();
  void HideMoveHand();
  void PlaceMoveHand(float progress);

  Ref<Node> moveHand;

  Ref<TileEntity> first;
  Ref<TileEntity> last;
  Ref<SwapStackInTileInput> input;

  FIELDS(SwapStackTutorial, (PowerUpTutorial), moveHand)
};

/// Ends with the tap, which is all that a refresh takes.
class RefreshTutorial : public PowerUpTutorial {
  Ref<PowerUpBase> FindButton() const override;
  Routine Guide() override;
  void Learnt() override;

  FIELDS(RefreshTutorial, (PowerUpTutorial))
};

}  // namespace zantrix

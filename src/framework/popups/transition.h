#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// When a transition plays.
enum class PlayOn { None = 0, Awake = 1, Enable = 2, ShowPopUp = 4, HidePopUp = 8, In = 16, Out = 32 };
ENUM_NAMES(PlayOn, None, Awake, Enable, ShowPopUp, HidePopUp, In, Out)

/// One motion of a panel that comes or goes.
class ITransition {
 public:
  virtual ~ITransition() = default;

  virtual PlayOn Tag() const = 0;
  /// A new tween.
  virtual Tween Get() = 0;
};

/// The base of the authored transitions.
class MonoTransition : public Component, public ITransition {
 public:
  PlayOn Tag() const override { return playOn; }
  using ITransition::Get;

 private:
  PlayOn playOn = PlayOn::None;

  FIELDS(MonoTransition, (Component), playOn)
};

/// Fades the canvas group of its node, which takes the first alpha as soon as the tween is made.
class AlphaTransition : public MonoTransition {
 public:
  Tween Get() override;

 private:
  float from = 0;
  float to = 1;
  float duration = 0;

  FIELDS(AlphaTransition, (MonoTransition), from, to, duration)
};

/// Scales its node. It follows `curve` while `ease` is unset.
class AutoScale : public MonoTransition {
 public:
  Tween Get() override;

 private:
  Vec3 from{0};
  Vec3 to{1};
  Ease ease = Ease::Unset;
  Curve curve;
  float duration = 0;

  FIELDS(AutoScale, (MonoTransition), from, to, ease, curve, duration)
};

/// Slides its node from where it is to an anchored position. It follows `curve` while `ease` is unset.
class MoveRectTransition : public MonoTransition {
 public:
  Tween Get() override;

 private:
  void OnCreate() override { FixTarget(); }
  void FixTarget();

  Vec2 target;
  /// Goes to where the node was authored, in place of `target`.
  bool isBackMovement = false;
  Ease ease = Ease::Unset;
  Curve curve;
  float duration = 0;

  bool targetFixed = false;

  FIELDS(MoveRectTransition, (MonoTransition), target, isBackMovement, ease, curve, duration)
};

/// Gathers the transitions at and below its node, once, and plays those of one tag together.
class TransitionControl : public Component {
 public:
  Sequence Get(PlayOn playOn);

 private:
  void OnEnable() override { Collect(); }
  void Collect();

  std::optional<std::vector<Ref<ITransition>>> transitions;

  FIELDS(TransitionControl, (Component))
};

/// Asks a control that may be missing; the tween is then empty.
class Transition {
 public:
  static Tween Get(const Node& node, PlayOn playOn);
  static Tween Get(Ref<TransitionControl> control, PlayOn playOn);
};

}  // namespace zantrix

#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "meta/gifts/gift.h"

namespace zantrix {

/// A small view of one gift that can fly to the gift's counter. The templates are Rewards/CoinPresenter and its like.
class IPresenter {
 public:
  virtual ~IPresenter() = default;

  virtual Node& Transform() const = 0;
  /// A gift of another kind than the presenter's is logged and not shown.
  virtual void SetupInfo(const IGift& reward) = 0;
  virtual void SetText(std::string text) = 0;
  virtual void Present(Node& parent, bool isShow) = 0;
  virtual void Present(Node& parent, Vec3 localPos, bool isShow, float scale) = 0;
  /// Hides the presenter and gives it back to its pool.
  virtual void Release() = 0;
  /// Flies to the counter, then releases itself.
  virtual Tween DoRewardEffect() = 0;
};

/// Pops things in and out.
class PresentUtility {
 public:
  /// Activates the node and grows it from next to nothing, with an overshoot.
  static Tween Show(Node& node, float duration, float targetScale);
  static Tween Show(IPresenter& presenter, float duration, float targetScale);
  /// Shrinks the node, then deactivates it.
  static Tween Hide(Node& node, float duration, float targetScale);
  /// Shrinks the presenter, then releases it.
  static Tween Hide(IPresenter& presenter, float duration, float targetScale);
};

}  // namespace zantrix

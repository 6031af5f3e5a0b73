#pragma once

#include <optional>
#include <vector>

#include "framework/popups/popup.h"

namespace engine {
class Graphic;
class LayoutGroup;
class Text;
}  // namespace engine

namespace zantrix {

class GoalRequirementVisual;

/// Shows a level's number, target and goals, and then flies them to their places in the interface.
class TargetLevelPreview : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/TargetLevelPreview.template";

  /// Takes on the loaded level. The first call must find the score bar's icon in its usual place.
  void SetTarget(Node& scoreIcon);

  // The steps of the preview, in their order.
  void SetupTargetGroup();
  Tween DoPreview();
  /// The panel fades while it swings up to the height of the score bar.
  Tween DoMove();
  /// The icons fly into their counters, which must have come to rest.
  Tween MoveToTarget();

 private:
  void OnCreate() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void Refresh();
  Tween FadeRequirementText(float duration);

  Ref<Text> targetScore;
  Ref<Text> levelText;
  Ref<Text> goalText;
  /// The panel's background, and the dimming behind it.
  Ref<Graphic> bgImage;
  Ref<Graphic> popupBg;
  /// The icon of the score.
  Ref<Node> decor;
  Ref<Node> container;
  Ref<Node> targetGroup;
  Ref<LayoutGroup> horizontalLayoutGroup;
  Vec2 containerPos{0, 72};
  Vec3 smallScale{0.05f};

  std::vector<Ref<GoalRequirementVisual>> goalRequirementVisuals;
  Ref<Node> movementTarget;
  /// How far below the top of the screen that node rests.
  std::optional<float> targetDepth;
  /// Where the row last laid the icon of the score. The row places it again only when its children change, so after
  /// the icon has flown away it is put back here for the next level.
  std::optional<Vec3> decorPlace;

  FIELDS(TargetLevelPreview, (Component), targetScore, levelText, goalText, bgImage, popupBg, decor, container,
         targetGroup, horizontalLayoutGroup, containerPos, smallScale)
};

}  // namespace zantrix

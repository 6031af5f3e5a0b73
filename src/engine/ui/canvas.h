#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// The top of a piece of interface. A canvas that is inside no other stretches over the screen. A disabled one hides
/// all that is below it.
///
/// Higher orders are drawn later and get the pointer first; equal ones go by tree order. Negative orders lie behind the
/// 3D world.
class Canvas : public Component {
 public:
  /// The shown canvases that sort by themselves, from back to front.
  static std::vector<Ref<Canvas>> Sorted();

  /// Its own order, or else that of the canvas around it, or else 0.
  int Order() const;
  void SetOrder(int value) { order = value; }
  /// Lets a nested canvas fall back into its place in the tree.
  void ClearOrder() { order.reset(); }
  /// Whether it is outermost or has an order. A walk through the canvas around it leaves such a canvas out.
  bool SortsItself() const { return order || !Outer(); }

 private:
  int ExecutionOrder() const override;
  void OnCreate() override { Anchor(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { Anchor(); }

  Ref<Canvas> Outer() const;
  bool Shown() const;
  void Anchor();

  std::optional<int> order;

  FIELDS(Canvas, (Component), order)
};

/// Fades all that is at and below its node, and can take it out of the pointer's reach.
class CanvasGroup : public GraphicModifier {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = glm::clamp(value, 0.0f, 1.0f); }
  /// When false, the widgets in it still catch the pointer but do not answer.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// When false, the pointer passes through.
  bool BlocksRaycasts() const { return blocksRaycasts; }

 private:
  void Modify(DrawList& list, Reach reach) const override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  FIELDS(CanvasGroup, (GraphicModifier), alpha, interactable, blocksRaycasts)
};

/// Hides what lies outside its node's rectangle, at the node and below. A canvas with its own order escapes it.
class Clip : public GraphicModifier {
  void Modify(DrawList& list, Reach reach) const override;

  float radius = 0;

  FIELDS(Clip, (GraphicModifier), radius)
};

}  // namespace engine

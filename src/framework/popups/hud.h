#pragma once

#include "engine/ui/canvas.h"
#include "framework/prelude.h"

namespace zantrix {

class IPopUp;

/// The stack of the shown popups' canvases. A canvas's layer is its drawing order.
class HUD {
 public:
  static constexpr int kNoLayer = -1;

  static int Gap();
  static void SetGap(int gap);
  static int StartLayer();
  static void SetStartLayer(int layer);

  /// The highest stacked layer, or the start layer.
  static int TopLayer();
  /// Stacks a canvas one gap above all others, unless it is stacked already.
  static void Top(Ref<Canvas> canvas);
  static void Top(Ref<Node> node);
  static void Remove(Ref<Canvas> canvas);
  static void Remove(Ref<Node> node);
  /// Lets `to` take the place and the layer of `from`.
  static void Replace(Ref<Canvas> from, Ref<Canvas> to);
  static void Replace(Ref<Node> from, Ref<Node> to);

  static int Layer(Ref<Canvas> canvas);
  static int Layer(Ref<Node> node);
  static int Layer(Ref<IPopUp> popUp);

  static void Clear();
};

}  // namespace zantrix

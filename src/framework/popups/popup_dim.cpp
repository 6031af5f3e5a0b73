/*
 * Works out which popups have their canvas switched off because a deep enough dim is fully up
 * above them. Any change to the list of passing popups, and any dim that is disabled, runs the
 * whole computation again over the popups now shown, so covers need not be undone one by one.
 */
#include "framework/popups/popup_dim.h"

#include <algorithm>
#include <vector>

#include "framework/popups/hud.h"
#include "framework/popups/popup.h"

namespace zantrix {
namespace {

/// Shown but still coming up, or on the way out.
struct PassingPopUps {
  std::vector<Ref<Node>> list;
};

Ref<PopUpDim> DimOf(const Node& popUp) {
  const Ref<Node> dim = popUp.Find("Dim");
  return dim ? dim->Get<PopUpDim>() : nullptr;
}

}  // namespace

void PopUpDim::OnCreate() {
  if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) alpha = graphic->Alpha();
  canvas = GetNode().GetInParents<Canvas>();
}

void PopUpDim::OnDisable() {
  // Uncovered here first, since the pass that follows skips dims that are not active and enabled.
  SetCovered(false);
  PopUpDims::CoverPopUpsBeneath();
}

void PopUpDim::SetCovered(bool value) {
  if (std::exchange(covered, value) == value || !canvas) return;
  canvas->SetEnabled(!value);
}

void PopUpDims::SetPassing(Node& popUp, bool passing) {
  auto& list = Global<PassingPopUps>().list;
  std::erase_if(list, [&](const Ref<Node>& node) { return !node || node == &popUp; });
  if (passing) list.emplace_back(popUp);
  CoverPopUpsBeneath();
}

void PopUpDims::CoverPopUpsBeneath() {
  auto& passing = Global<PassingPopUps>().list;
  std::erase_if(passing, [](const Ref<Node>& node) { return !node || !node->ActiveInTree(); });
  std::vector<Ref<Node>> shown = PopUp::Shown();
  std::erase_if(shown, [](const Ref<Node>& node) { return !node->Get<IPopUp>(); });
  const auto covers = [&](const Ref<Node>& node) {
    const Ref<PopUpDim> dim = DimOf(*node);
    // One that is being destroyed is still in the tree, but no longer drawn.
    return dim && dim->ActiveAndEnabled() && dim->Covers() && std::ranges::find(passing, node) == passing.end();
  };
  for (const Ref<Node>& node : shown) {
    const Ref<PopUpDim> dim = DimOf(*node);
    if (!dim || !dim->ActiveAndEnabled()) continue;
    const int layer = HUD::Layer(node);
    // Only a strictly higher layer covers. With deep dims on layers 10, 20 and 20, none of them
    // passing, the first is hidden and the other two stay visible.
    dim->SetCovered(std::ranges::any_of(
        shown, [&](const Ref<Node>& other) { return other != node && HUD::Layer(other) > layer && covers(other); }));
  }
}

}  // namespace zantrix

/*
 * Keeps a global list of popup canvases and sets each one's drawing order as it is stacked. New
 * layers are worked out from the orders that the living canvases have now, not from the list's
 * sequence, so removing one from the middle leaves the others where they are. The node and popup
 * overloads resolve to a canvas first and then share the same path.
 */
#include "framework/popups/hud.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/popups/popup.h"

namespace zantrix {
namespace {

struct CanvasStack {
  bool Holds(const Canvas* canvas) const { return std::ranges::count(cache, canvas, &Ref<Canvas>::Get) > 0; }
  void Push(Canvas& canvas, int layer) {
    canvas.SetOrder(layer);
    cache.emplace_back(canvas);
  }

  std::vector<Ref<Canvas>> cache;
  int gap = 3;
  int startLayer = 10;
};

CanvasStack& Stack() { return Global<CanvasStack>(); }

Ref<Canvas> CanvasOf(Ref<Node> node) { return node ? node->Get<Canvas>() : nullptr; }

}  // namespace

int HUD::Gap() { return Stack().gap; }

void HUD::SetGap(int gap) { Stack().gap = gap; }

int HUD::StartLayer() { return Stack().startLayer; }

void HUD::SetStartLayer(int layer) { Stack().startLayer = layer; }

int HUD::TopLayer() {
  std::optional<int> top;
  for (const Ref<Canvas>& canvas : Stack().cache) {
    // An empty optional compares below any value, so the first living canvas sets the top even
    // when its order is negative.
    if (canvas) top = std::max(top, std::optional(canvas->Order()));
  }
  return top.value_or(StartLayer());
}

void HUD::Top(Ref<Canvas> canvas) {
  // With the default start of 10 and gap of 3, the first canvas gets 13 and the next 16.
  if (canvas && !Stack().Holds(canvas)) Stack().Push(*canvas, TopLayer() + Gap());
}

void HUD::Top(Ref<Node> node) { Top(CanvasOf(node)); }

void HUD::Remove(Ref<Canvas> canvas) {
  std::erase_if(Stack().cache, [&](const Ref<Canvas>& stacked) { return stacked.Get() == canvas.Get(); });
}

void HUD::Remove(Ref<Node> node) { Remove(CanvasOf(node)); }

void HUD::Replace(Ref<Canvas> from, Ref<Canvas> to) {
  if (!from || !to) return;
  // When `from` is not stacked there is no place to inherit, so `to` goes on top.
  if (!Stack().Holds(from)) return Top(to);
  Remove(from);
  // If `to` is stacked already it keeps its own layer, and `from` is simply dropped.
  if (!Stack().Holds(to)) Stack().Push(*to, from->Order());
}

void HUD::Replace(Ref<Node> from, Ref<Node> to) { Replace(CanvasOf(from), CanvasOf(to)); }

// Reads the canvas's order whether or not it is stacked.
int HUD::Layer(Ref<Canvas> canvas) { return canvas ? canvas->Order() : kNoLayer; }

int HUD::Layer(Ref<Node> node) { return Layer(CanvasOf(node)); }

int HUD::Layer(Ref<IPopUp> popUp) { return popUp ? Layer(popUp->EngineObject()) : kNoLayer; }

// Empties only the list; the gap, the start layer and the canvases' orders stay as they are.
void HUD::Clear() { Stack().cache.clear(); }

}  // namespace zantrix

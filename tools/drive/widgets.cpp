/*
 * Reports the interface nodes in sight, with their text, their visible rectangle and whether a tap
 * on the middle would reach them. A `Survey` takes the exposed nodes once and filters them with
 * the caller's test; the public functions differ in that test and in what they do with the result.
 * Since one list serves both for selecting and for hit testing, what covers a node is judged at
 * the same moment as what is in sight.
 */
#include "drive/widgets.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace zantrix {
namespace {

using namespace engine;

constexpr float kFaintest = 0.01f;

bool TakesTaps(const Node& node) { return node.Get<IClickHandler>() || node.Get<InputField>(); }

Ref<Text> LabelOf(const Node& node) {
  const auto readable = [](const Ref<Text>& text) {
    return text && text->Enabled() && text->GetColor().a > kFaintest && !text->PlainText().empty();
  };
  // A plain node offers only its own text, while a thing that takes taps borrows the first
  // readable one among its children.
  if (!TakesTaps(node)) return readable(node.Get<Text>()) ? node.Get<Text>() : nullptr;
  const auto texts = node.GetAllInChildren<Text>();
  const auto first = std::ranges::find_if(texts, readable);
  return first != texts.end() ? *first : nullptr;
}

/// The interface at one moment.
class Survey {
 public:
  /// The nodes in sight that pass the test, from back to front.
  template <class Test>
  std::vector<Widget> Select(Test wanted) const {
    std::vector<Widget> widgets;
    for (const Exposed& exposed : all) {
      const Rect rect = exposed.node->WorldRect().Intersection(exposed.clip);
      if (exposed.alpha > kFaintest && !rect.Empty() && wanted(*exposed.node))
        widgets.push_back(Describe(exposed, rect));
    }
    return widgets;
  }

 private:
  Widget Describe(const Exposed& exposed, const Rect& rect) const {
    Node& node = *exposed.node;
    const Ref<Text> label = LabelOf(node);
    Widget widget{.node = node, .text = label ? label->PlainText() : "", .rect = rect};
    const Ref<Node> hit = HitTest(all, rect.Center());
    if (!hit) return widget;

    const Ref<Node> target = hit->Get<InputField>() ? hit : Pointer::ClickTarget(hit);
    const bool ownButton = target && target == Pointer::ClickTarget(&node);
    // Both addresses lie in `all`, which runs from back to front, so the higher one is in front.
    // This needs `exposed` to be the element itself and not a copy.
    const bool inFront = &*std::ranges::find(all, hit.Get(), &Exposed::node) > &exposed;
    if (inFront && !ownButton && !hit->IsWithin(node)) widget.cover = hit;
    // Being part of the target is enough, so a label on a button counts as tappable.
    widget.tappable = !widget.cover && target && (node.IsWithin(*target) || target->IsWithin(node));
    return widget;
  }

  std::vector<Exposed> all = ExposedNodes();
};

}  // namespace

std::vector<Widget> VisibleWidgets() {
  return Survey().Select([](const Node& node) { return TakesTaps(node) || LabelOf(node); });
}

std::vector<Widget> TappableWidgets() {
  std::vector<Widget> widgets = Survey().Select(TakesTaps);
  std::erase_if(widgets, [](const Widget& widget) { return !widget.tappable; });
  return widgets;
}

std::optional<Widget> FindWidget(std::string_view nameOrText) {
  const std::vector<Widget> matches = Survey().Select([&](const Node& node) {
    const Ref<Text> text = node.Get<Text>();
    return node.Name() == nameOrText || (text && text->Enabled() && text->PlainText() == nameOrText);
  });
  if (matches.empty()) return std::nullopt;
  // The tuple is compared from left to right; among equals the first is taken, which is the one
  // furthest back.
  return *std::ranges::max_element(matches, {}, [](const Widget& match) {
    return std::tuple(!match.cover, match.tappable, TakesTaps(*match.node));
  });
}

Json DescribeWidgets() {
  Json list = Json::array();
  for (const Widget& widget : VisibleWidgets()) {
    // World y grows upwards, so the top left corner has the least x and the greatest y.
    const IVec2 corner = glm::round(Screen::ToPixels({widget.rect.min.x, widget.rect.max.y}));
    const IVec2 size = glm::round(widget.rect.Size() * Screen::PixelsPerUnit());
    list.push_back({{"name", widget.node->Name()},
                    {"text", widget.text},
                    {"rect", {corner.x, corner.y, size.x, size.y}},
                    {"tappable", widget.tappable}});
  }
  return list;
}

}  // namespace zantrix

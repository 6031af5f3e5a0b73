/*
 * Builds the nodes of a plan and then fills in their components. BuildShape goes down the plan,
 * placing each node, creating its components and noting them in `unread`; ReadFields must come
 * after it, once the whole tree exists, so that references can find nodes built later. Placement
 * is applied at once, as it refers to no other node.
 */
#include "engine/assets/template_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/value_reader.h"
#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/reflect/types.h"

namespace engine {
namespace {

/// Fractions of a rectangle, by name or as numbers.
Rect ReadAnchor(const Document& document) {
  // Each entry is the lower and the upper corner as fractions, with y growing upwards: "top" has y
  // at 1.
  static const std::pair<std::string_view, Rect> kNamed[] = {
      {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},        {"bottom", {{0.5, 0}, {0.5, 0}}},
      {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},      {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
      {"stretch", {{0, 0}, {1, 1}}},        {"stretch-x", {{0, 0.5}, {1, 0.5}}},  {"stretch-y", {{0.5, 0}, {0.5, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
      {"stretch-right", {{1, 0}, {1, 1}}},
  };
  if (document.IsScalar()) {
    for (const auto& [name, anchor] : kNamed) {
      if (name == document.text) return anchor;
    }
    document.Fail(fmt::format("unknown anchor \"{}\"", document.text));
  }
  // Two numbers are a point, used for both corners, so nothing stretches. Four are the lower
  // corner followed by the upper one.
  if (document.children.size() == 2) return {ReadValue<Vec2>(document), ReadValue<Vec2>(document)};
  const auto span = ReadValue<Vec4>(document);
  return {{span.x, span.y}, {span.z, span.w}};
}

Anchoring ReadAnchoring(const Document& rect) {
  rect.AllowOnly({"anchor", "pivot", "at", "size", "inset", kUnstretchedSize});
  Anchoring anchoring;
  if (const Document* anchor = rect.Find("anchor")) {
    const Rect span = ReadAnchor(*anchor);
    anchoring.anchorMin = span.min;
    anchoring.anchorMax = span.max;
  }
  // Pivots share the anchor names, and the centre makes a point of them: "top-left" gives (0, 1)
  // and "stretch" gives (0.5, 0.5).
  if (const Document* pivot = rect.Find("pivot")) anchoring.pivot = ReadAnchor(*pivot).Center();
  if (const Document* at = rect.Find("at")) anchoring.position = ReadValue<Vec2>(*at);
  // Holds 1 along each axis where the anchors differ and 0 elsewhere, so it serves as a mask:
  // "stretch-x" gives (1, 0).
  const Vec2 stretched(glm::notEqual(anchoring.anchorMin, anchoring.anchorMax));
  if (const Document* size = rect.Find(kUnstretchedSize))
    anchoring.sizeDelta = ReadValue<Vec2>(*size) * (1.0f - stretched);
  // Read after the unstretched size, so an explicit size wins where both are present.
  if (const Document* size = rect.Find("size")) anchoring.sizeDelta = ReadValue<Vec2>(*size);
  if (const Document* inset = rect.Find("inset")) {
    // The order is left, top, right, bottom, and margins along unstretched axes are dropped. With
    // the anchor "stretch", a central pivot and [10, 20, 30, 40], low is (10, 40) and high is (30,
    // 20): the size delta shrinks by (40, 60) and the position moves by (-10, 10). Anchors, pivot
    // and size must be known before this step.
    const auto margins = ReadValue<Vec4>(*inset);
    const Vec2 low = Vec2(margins.x, margins.w) * stretched;
    const Vec2 high = Vec2(margins.z, margins.y) * stretched;
    anchoring.sizeDelta -= low + high;
    anchoring.position += glm::mix(low, -high, anchoring.pivot);
  }
  return anchoring;
}

void Place(const Document& placement, Node& node) {
  if (const Document* active = placement.Find("active")) node.SetActive(ReadValue<bool>(*active));
  if (const Document* position = placement.Find("position")) node.SetLocalPosition(ReadValue<Vec3>(*position));
  if (const Document* rotation = placement.Find("rotation")) {
    // A single number is a turn about the forward axis; otherwise all three angles are given.
    node.SetLocalEuler(rotation->IsScalar() ? kForward * ReadValue<float>(*rotation) : ReadValue<Vec3>(*rotation));
  }
  if (const Document* scale = placement.Find("scale")) node.SetLocalScale(ReadValue<Vec3>(*scale));
  if (const Document* rect = placement.Find("rect")) {
    Anchoring anchoring = ReadAnchoring(*rect);
    // The offset is added to the anchored position that the node has by now, not put in its place.
    anchoring.position += node.AnchoredPosition();
    node.SetAnchoring(anchoring);
  }
}

const RecordType& ComponentType(const Document& entry) {
  // The part from '#' on is a tag that keeps map keys distinct, so "Image#2" and "Image" are two
  // components of one class.
  const std::string_view name = std::string_view(entry.key).substr(0, entry.key.find('#'));
  const RecordType* type = Global<Types>().Find(name);
  if (!type || !type->asComponent || !type->create) entry.Fail(fmt::format("unknown component \"{}\"", name));
  return *type;
}

}  // namespace

void TemplateBuilder::BuildShape(const NodePlan& plan, Node& node) {
  Place(plan.placement, node);
  for (const Document& entry : plan.components.Entries()) {
    const RecordType& type = ComponentType(entry);
    void* component = type.create();
    // The node takes ownership, while the pointer from create is kept for ReadFields, since the
    // record's fields are reached from that address and not from the Component base.
    node.Add(std::unique_ptr<Component>(type.asComponent(component)));
    unread.push_back({&entry, &type, component, node});
  }
  for (const NodePlan& child : plan.children) BuildShape(child, Node::Create(child.name, &node));
}

void TemplateBuilder::ReadFields() const {
  for (const Unread& entry : unread) ReadValue(*entry.fields, *entry.type, entry.component, entry.node);
}

}  // namespace engine

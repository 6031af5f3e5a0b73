#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// What a node keeps when it moves to another parent.
enum class Keep { World, Local };

/// Which nodes a search looks at.
enum class Search { Active, All };

/// The rectangle of an interface node, relative to its parent's. Anchors and pivot are fractions from bottom left.
struct Anchoring {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position;
  /// How much larger the rectangle is than the span of its anchors.
  Vec2 sizeDelta;

  static Anchoring Stretched() { return {.anchorMin = Vec2(0), .anchorMax = Vec2(1)}; }
  bool operator==(const Anchoring&) const = default;
};

namespace detail {

/// `dynamic_cast<T*>(component)`, remembered for each class of component met. The cast compares class names
/// character by character on the way to a match, so that looking components up each frame cost a third of the game's
/// logic. A class keeps where its part of class `T` lies, or that it has none, for as long as the program runs.
template <class T, class C>
T* CastComponent(C* component) {
  constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const auto [known, isNew] = offsets.try_emplace(&typeid(*component), kNone);
  auto* bytes = reinterpret_cast<char*>(component);
  if (!isNew) return known->second == kNone ? nullptr : reinterpret_cast<T*>(bytes + known->second);
  T* match = dynamic_cast<T*>(component);
  if (match) known->second = reinterpret_cast<char*>(match) - bytes;
  return match;
}

}  // namespace detail

/// A place in the scene tree, with a transform, components and, in the interface, a rectangle.
class Node final : public Object {
 public:
  /// Makes an empty, active node: under `parent`, or at the root of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  /// Makes a node outside the scene, as templates are. Nothing in it wakes until `SetParent` brings it in.
  static Node& CreateDormant(std::string name);
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the root down, for messages.
  std::string Path() const;

  // Life

  bool ActiveSelf() const { return activeSelf; }
  /// Active, as are all its ancestors, and not part of a template.
  bool ActiveInTree() const { return activeInTree; }
  void SetActive(bool active);

  /// Destroys the node and all below it when the frame ends.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Dead at once. The memory lasts until the frame ends, so `this` survives its own destruction.
  void DestroyNow();
  /// Moves the node to the root and lets it survive scene changes.
  void MakePersistent();

  // Tree

  Ref<Node> Parent() const { return parent; }
  /// Iterate over a copy when the loop adds, moves or destroys children.
  const std::vector<Node*>& Children() const { return children; }
  /// A null parent is the root of the scene.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The nearest descendant of that name. In "A/B", B is looked for below A.
  Ref<Node> Find(std::string_view path) const;

  // Components. `T` is a class or an interface; searches include this node and go in tree order.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* match = detail::CastComponent<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    Ref<T> match;
    VisitComponents(search, [&](Component& component) { return !(match = detail::CastComponent<T>(&component)); });
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> matches;
    VisitComponents(search, [&](Component& component) {
      if (auto* match = detail::CastComponent<T>(&component)) matches.emplace_back(match);
      return true;
    });
    return matches;
  }
  /// Walks the components here and below for as long as `visit` returns true; returns whether it got to the end.
  /// `Search::Active` leaves out the descendants that are switched off.
  bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;

  // Transform

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Rectangle. Setting any part of it gives the node one; a node without counts as a point.

  bool HasRect() const { return anchoring.has_value(); }
  Anchoring GetAnchoring() const { return anchoring.value_or(Anchoring{}); }
  void SetAnchoring(const Anchoring& value);
  Vec2 AnchoredPosition() const { return anchoring ? anchoring->position : Vec2(localPosition); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return GetAnchoring().sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const;
  /// Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);
  /// In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;
  /// The bounds of the rectangle in world space, which for the interface is screen space.
  Rect WorldRect() const;
  /// Anchors the rectangle to the screen, whatever the parent is and wherever it stands. Root canvases ask for it.
  void SetAnchoredToScreen(bool value);

 private:
  friend class Component;
  friend class Tree;

  explicit Node(std::string name);

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  const Node* SpaceParent() const { return anchoredToScreen ? nullptr : parent; }
  std::vector<Node*>& Siblings() const;
  void Invalidate();

  std::string name;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition;
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  std::optional<Anchoring> anchoring;
  mutable Mat4 worldMatrix;
  mutable Vec2 size;
  mutable bool worldStale = true;
  mutable bool sizeStale = true;

  bool activeSelf = true;
  bool activeInTree = false;
  bool anchoredToScreen = false;
  bool inScene = false;
  bool persistent = false;
  bool dying = false;
};

}  // namespace engine

/*
 * Moves nodes about the scene tree and works out where they stand. Changes of parent, activity and
 * lifetime go through the global `Tree`, while the transform is kept here as local values with a
 * world matrix and size cached on demand. Setters call `Invalidate`, which marks the caches below
 * as stale; `WorldMatrix` and `Size` then rebuild them through the parent. For a node with a
 * rectangle, x and y come from its anchors and the parent's rectangle, so size and position depend
 * on each other down the tree.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/tree.h"

namespace engine {
namespace {

/// Divides part by part, and gives `fallback` where the divisor is as good as zero.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  constexpr float kSmallest = 1e-8f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > kSmallest) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

// Defined here because the header only declares `Component`, and freeing the owned components
// needs the complete type.
Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  Node& node = CreateDormant(std::move(name));
  node.SetParent(parent, Keep::Local);
  return node;
}

Node& Node::CreateDormant(std::string name) { return Global<Tree>().CreateNode(std::move(name)); }

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (!dying && std::exchange(activeSelf, active) != active) Global<Tree>().Refresh({this});
}

void Node::Destroy() { DestroyAfter(0); }

void Node::DestroyAfter(float seconds) { Global<Tree>().DestroyAt(*this, Time::Now() + seconds); }

void Node::DestroyNow() {
  if (!dying) Global<Tree>().DestroyNow({this});
}

// The move keeps the world pose, as `Keep::World` is the default. A node already at the root of
// the scene just gets the flag.
void Node::MakePersistent() {
  SetParent(nullptr);
  persistent = true;
}

void Node::SetParent(Node* newParent, Keep keep) {
  // A dormant node has no parent either, so a null `newParent` alone does not mean that nothing
  // changes: it must get through to enter the scene.
  if (dying || (newParent == parent && (inScene || parent))) return;
  if (newParent && !newParent->IsAlive()) throw std::logic_error("\"" + name + "\" cannot move under a dead node");
  // `IsWithin` counts the node itself. A cycle would make the walks up and down the tree endless.
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot move under itself");

  Tree& tree = Global<Tree>();
  // A node anchored to the screen ignores its parent's transform, so there is no world pose to
  // convert.
  if (keep == Keep::Local || anchoredToScreen) {
    tree.Move(*this, newParent);
  } else {
    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    tree.Move(*this, newParent);
    SetPosition(position);
    SetRotation(rotation);
    // World scale 6 under a parent of scale 3 becomes 2. Where the parent's scale is zero, the
    // axis keeps its local scale.
    SetLocalScale(parent ? Divide(scale, parent->WorldScale(), localScale) : scale);
  }
  inScene = !parent || parent->inScene;
  tree.Refresh({this});
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : Global<Tree>().Roots(); }

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

// The index counts places after the node has been taken out: moving A to 1 in A, B, C gives B, A,
// C. Too large an index is clamped to the end, which `SetAsLastSibling` relies on.
void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  std::vector<Node*> queue = children;
  // The queue grows as it is read, which gives the nearest level first. An "A" without the rest of
  // the path below it does not end the search; the next "A" is tried.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* candidate = queue[i];
    if (candidate->name == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return candidate;
      if (Ref<Node> match = candidate->Find(path.substr(slash + 1))) return match;
    }
    queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
  }
  return nullptr;
}

Component& Node::Add(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error("a component cannot be added to the dead node \"" + name + "\"");
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  Global<Tree>().Refresh(added);
  return added;
}

bool Node::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
  return std::ranges::all_of(components, [&](const auto& component) { return visit(*component); }) &&
         std::ranges::all_of(children, [&](const Node* child) {
           // A skipped child counts as true, so its siblings are still visited. The node where the
           // search starts is never tested for being active.
           return (search == Search::Active && !child->activeSelf) || child->VisitComponents(search, visit);
         });
}

void Node::Invalidate() {
  // Whatever below was worked out from this node has made it fresh first.
  if (worldStale && sizeStale) return;
  // Both go together: a change in this node's size moves its children's anchor points as well as
  // resizing them.
  worldStale = sizeStale = true;
  for (Node* child : children) child->Invalidate();
}

Vec3 Node::LocalPosition() const {
  return anchoring ? Vec3(AnchorPoint() + anchoring->position, localPosition.z) : localPosition;
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  // The anchors decide x and y, so the position is stored as an offset: with the anchor point at
  // 50, a position of 60 is kept as 10.
  if (anchoring) anchoring->position = Vec2(position) - AnchorPoint();
  Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) Invalidate();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(SpaceParent() ? parent->ToLocal(position) : position); }

Quat Node::Rotation() const { return SpaceParent() ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(SpaceParent() ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation);
}

Vec3 Node::WorldScale() const { return SpaceParent() ? parent->WorldScale() * localScale : localScale; }

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(worldStale, false)) {
    worldMatrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= localScale[axis];
    worldMatrix[3] = Vec4(LocalPosition(), 1);
    if (SpaceParent()) worldMatrix = parent->WorldMatrix() * worldMatrix;
  }
  return worldMatrix;
}

// Undoes each node's position, rotation and scale from the root down, instead of inverting the
// matrix, which fails for a zero scale. With position 10 and scale 2, 16 becomes 3.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = SpaceParent() ? parent->ToLocal(worldPoint) : worldPoint;
  return Divide(glm::inverse(localRotation) * (inParent - LocalPosition()), localScale, Vec3(0));
}

void Node::SetAnchoring(const Anchoring& value) {
  if (std::exchange(anchoring, value) != value) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
  Anchoring changed = GetAnchoring();
  changed.position = position;
  SetAnchoring(changed);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  Anchoring changed = GetAnchoring();
  // On a node without a rectangle this carries over x and y of its local position, which would
  // otherwise become zero.
  changed.position = AnchoredPosition();
  changed.sizeDelta = sizeDelta;
  SetAnchoring(changed);
}

Vec2 Node::Size() const {
  if (std::exchange(sizeStale, false)) {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a delta of 10 makes 110.
    // `SetSize` solves the same sum for the delta.
    size = anchoring ? ParentRect().Size() * (anchoring->anchorMax - anchoring->anchorMin) + anchoring->sizeDelta
                     : Vec2(0);
  }
  return size;
}

void Node::SetSize(Vec2 newSize) {
  const Anchoring current = GetAnchoring();
  SetSizeDelta(newSize - ParentRect().Size() * (current.anchorMax - current.anchorMin));
}

Rect Node::LocalRect() const {
  const Vec2 whole = Size();
  const Vec2 min = anchoring ? -anchoring->pivot * whole : Vec2(0);
  return {min, min + whole};
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const Vec2 first = ToWorld(Vec3(local.min, 0));
  Rect bounds{first, first};
  // Under rotation any corner can be the outermost, so all four are measured.
  for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = ToWorld(Vec3(corner, 0));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Node::SetAnchoredToScreen(bool value) {
  if (std::exchange(anchoredToScreen, value) != value) Invalidate();
}

Rect Node::ParentRect() const {
  if (anchoredToScreen) return {Vec2(0), Screen::Size()};
  return parent ? parent->LocalRect() : Rect{};
}

// Needs `anchoring` to be set. The pivot picks the point between the anchors: in a parent from
// -100 to 100 with anchors 0.25 and 0.75, pivot 0 gives -50 and pivot 0.5 gives 0.
Vec2 Node::AnchorPoint() const {
  const Rect area = ParentRect();
  return area.min + area.Size() * glm::mix(anchoring->anchorMin, anchoring->anchorMax, anchoring->pivot);
}

}  // namespace engine

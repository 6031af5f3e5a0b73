/*
 * Tracks one press from the node it hits to its release or cancellation, calling handlers found by
 * climbing from that node. `Press` fixes who hears of the press and the click, `MoveTo` turns
 * enough movement into a drag that may take both away, and `Release` and `Cancel` finish through
 * `End`.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

// A null node gives an empty list, so the result of a failed search can be passed straight in.
template <class T>
std::vector<Ref<T>> HandlersOn(const Node* node) {
  std::vector<Ref<T>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = detail::CastComponent<T>(component.get());
    if (handler && component->ActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// Climbing goes on only while all the kinds are missing, so a handler of any one kind stops it.
// The starting node counts too.
template <class... Kinds>
Node* NearestWith(Node* node) {
  while (node && (HandlersOn<Kinds>(node).empty() && ...)) node = node->Parent();
  return node;
}

// A single handler that refuses the direction makes the search pass over its whole node.
template <class T>
Node* NearestFollowing(Node* node, Vec2 direction) {
  const auto follows = [&](const Ref<T>& handler) { return handler->Follows(direction); };
  node = NearestWith<T>(node);
  while (node && !std::ranges::all_of(HandlersOn<T>(node), follows)) node = NearestWith<T>(node->Parent());
  return node;
}

// A group silences everything below it, but a button only its own node.
Node* UnlessSilenced(Node* node) {
  for (const Node* above = node; above; above = above->Parent()) {
    const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return nullptr;
  }
  const Ref<Button> button = node ? node->Get<Button>() : nullptr;
  return button && !button->Interactable() ? nullptr : node;
}

/// An earlier handler may destroy a later one, and a fault in one must not cost the others their call.
template <class T, class... Params, class... Args>
void Send(const std::vector<Ref<T>>& handlers, void (T::*call)(Params...), const Args&... args) {
  for (const Ref<T>& handler : handlers) {
    if (handler) Guarded([&] { (handler.Get()->*call)(args...); });
  }
}

}  // namespace

Ref<Node> Pointer::ClickTarget(Node* hit) { return UnlessSilenced(NearestWith<IClickHandler>(hit)); }

void Pointer::Press(Node* hit) {
  held = true;
  dragBegun = false;
  event.delta = Vec2(0);
  event.pressPosition = event.position;
  hitNode = hit;
  clickable = ClickTarget(hit);
  pressed = UnlessSilenced(NearestWith<IPointerDownHandler, IPointerUpHandler, IClickHandler>(hit));
  awaitingUp = HandlersOn<IPointerUpHandler>(pressed);

  // `OnGrab` goes to every ancestor, not just the nearest handler. A handler may destroy `node`,
  // hence the second check before climbing.
  for (Ref<Node> node = hit; node; node = node ? node->Parent() : nullptr) {
    Send(HandlersOn<IDragHandler>(node), &IDragHandler::OnGrab);
  }
  Send(HandlersOn<IPointerDownHandler>(pressed), &IPointerDownHandler::OnPointerDown, event);
}

void Pointer::MoveTo(Vec2 position) {
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;
  if (!held) return;
  if (!dragBegun && glm::distance(position, event.pressPosition) >= kDragThreshold) BeginDrag();
  Send(dragging, &IDragHandler::OnDrag, event);
}

void Pointer::BeginDrag() {
  // Set even when no target is found, so the search runs once per press.
  dragBegun = true;
  Node* follower = NearestFollowing<IDragHandler>(hitNode, event.position - event.pressPosition);
  const Ref<Node> target = follower ? follower : NearestWith<IDragHandler>(hitNode);
  if (!target) return;
  // A drag on the clickable node itself leaves the click possible.
  if (target != clickable) clickable = nullptr;
  if (target != pressed) SendUp();
  dragging = HandlersOn<IDragHandler>(target);
  Send(dragging, &IDragHandler::OnBeginDrag, event);
}

void Pointer::Release() {
  if (!held) return;
  // Decided before `End`, whose handlers may move or hide what is under the pointer.
  const Ref<Node> clicked = clickable && ClickTarget(HitTest(event.position)) == clickable ? clickable : nullptr;
  End(false);
  Send(HandlersOn<IClickHandler>(clicked), &IClickHandler::OnClick);
}

void Pointer::Cancel() { End(true); }

void Pointer::End(bool cancelled) {
  held = false;
  event.cancelled = cancelled;
  SendUp();
  // The list is emptied before the calls, so a handler that cancels the pointer again causes no
  // second `OnEndDrag`.
  Send(std::exchange(dragging, {}), &IDragHandler::OnEndDrag, event);
  event.cancelled = false;
}

void Pointer::SendUp() { Send(std::exchange(awaitingUp, {}), &IPointerUpHandler::OnPointerUp, event); }

// Unlike a drag, a scroll that no handler follows is dropped.
void Pointer::Scroll(Vec2 notches) const {
  const Node* target = NearestFollowing<IScrollHandler>(HitTest(event.position), notches);
  Send(HandlersOn<IScrollHandler>(target), &IScrollHandler::OnScroll, notches);
}

}  // namespace engine

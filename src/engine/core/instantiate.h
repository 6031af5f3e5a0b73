#pragma once

#include "engine/core/component.h"

namespace engine {

/// Copies a template or a live node, with all below it, under `parent` or to the root of the scene, and wakes it.
///
/// The copy has the original's local placement and listed fields; references within the original lead to the
/// matching parts of the copy.
Node& Instantiate(const Node& original, Node* parent = nullptr);

/// The same copy, left outside the scene, so that it can be adjusted before `SetParent` wakes it.
Node& CopyDormant(const Node& original);

/// Copies the component's node and returns the component's twin.
Component& InstantiateComponent(const Component& original, Node* parent);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

}  // namespace engine

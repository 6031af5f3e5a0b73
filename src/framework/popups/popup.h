#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// Marks the component on the root of a popup. Its class names the template: `static constexpr auto kPath = "...";`
class IPopUp {
 public:
  virtual ~IPopUp() = default;

  Node& EngineObject() const;
};

template <class T>
concept PopUpClass = std::derived_from<T, IPopUp> && std::derived_from<T, Component>;

/// The node of a popup, given as that node or as a component on it.
struct PopUpNode {
  PopUpNode(Node& node) : node(node) {}
  PopUpNode(Ref<Node> node) : node(node) {}
  PopUpNode(Ref<IPopUp> popUp) : node(popUp ? &popUp->EngineObject() : nullptr) {}
  PopUpNode(const Component& component) : node(component.GetNode()) {}
  PopUpNode(const Component* component) : node(component ? &component->GetNode() : nullptr) {}
  template <std::derived_from<Component> T>
  PopUpNode(const Ref<T>& component) : PopUpNode(component.Get()) {}

  Ref<Node> node;
};

/// Makes each popup once for the scene, and shows and hides it with its authored transitions.
///
///     PopUp::Show<UIShop>();
///     co_await PopUp::Hide(this);
///
/// `Show` and `Hide` first complete the popup's previous show or hide. What they return starts on the next update, and
/// may be extended or put into another sequence. For a popup that is null it is empty.
class PopUp {
 public:
  template <PopUpClass T>
  static constexpr std::string_view Path() {
    return T::kPath;
  }

  /// The scene's copy of the class's template. A new one wakes, and is then switched on or off as asked.
  template <PopUpClass T>
  static Ref<T> Get(bool defaultActiveWhenInitialized = false) {
    return Get<T>(Path<T>(), defaultActiveWhenInitialized);
  }
  /// Null when the template is missing or is no `T`.
  template <PopUpClass T>
  static Ref<T> Get(std::string_view path, bool defaultActiveWhenInitialized) {
    const Ref<Node> popUp = Obtain(path, defaultActiveWhenInitialized);
    return popUp ? popUp->template Get<T>() : nullptr;
  }

  /// The scene's copy of a template, whatever its class; null when there is no such template.
  static Ref<Node> Obtain(std::string_view path, bool active);

  /// On top of the popups that are shown.
  static Sequence Show(PopUpNode popUp);
  /// On a fixed layer, outside the stack.
  static Sequence Show(PopUpNode popUp, int layer);
  static Sequence Hide(PopUpNode popUp);

  template <PopUpClass T>
  static Sequence Show() {
    return Show(Get<T>());
  }
  template <PopUpClass T>
  static Sequence Hide() {
    return Hide(Get<T>());
  }

  /// The scene's active popups, from back to front.
  static std::vector<Ref<Node>> Shown();
  /// Their class names.
  static std::vector<std::string> ShownNames();
  /// Whether a show or a hide has yet to end.
  static bool InTransition();

  /// Forgets the popups of a scene that is gone.
  static void Clear();
};

}  // namespace zantrix

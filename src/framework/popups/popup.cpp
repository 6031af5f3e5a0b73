#include "framework/popups/popup.h"

#include <algorithm>
#include <map>

#include "engine/assets/address.h"
#include "engine/assets/assets.h"
#include "framework/popups/hud.h"
#include "framework/popups/popup_dim.h"
#include "framework/popups/transition.h"

namespace zantrix {
namespace {

/// A show or a hide. These are kept here instead of being found by target, so that whoever kills or completes the
/// tweens of a popup's node cannot leave it half shown.
struct Change {
  Ref<Node> popUp;
  Tween tween;
};

struct PopUps {
  std::map<std::string, Ref<Node>, std::less<>> cache;
  /// Every popup that was made or shown, since a scene may hold popups of its own.
  std::vector<Ref<Node>> known;
  std::vector<Change> changes;
};

void Remember(Node& popUp) {
  auto& known = Global<PopUps>().known;
  std::erase_if(known, [&](const Ref<Node>& other) { return !other || other == &popUp; });
  known.emplace_back(popUp);
}

void CompleteChanges(const Node& popUp) {
  for (const Change& earlier : std::vector(Global<PopUps>().changes)) {
    // One that still awaits its turn in another sequence belongs to the future.
    if (earlier.popUp == &popUp && (earlier.tween.Playing() || !earlier.tween.Adopted())) earlier.tween.Complete();
  }
}

Sequence BeginChange(Node& popUp) {
  CompleteChanges(popUp);
  // Its last step may have begun another, as a notice's show begins its hide, which would undo the new change.
  CompleteChanges(popUp);
  auto& changes = Global<PopUps>().changes;
  std::erase_if(changes, [](const Change& change) { return !change.tween.Active(); });
  Sequence sequence;
  changes.push_back({popUp, sequence});
  return sequence;
}

Sequence ShowAndPlace(Ref<Node> popUp, std::function<void(Node&)> place) {
  if (!popUp) return Sequence();
  Node& node = *popUp;
  Remember(node);
  const auto appear = [&node, place = std::move(place)] {
    node.SetActive(true);
    place(node);
    PopUpDims::Coming(node);
  };
  return BeginChange(node)
      .AppendCallback(node, appear)
      .Append(Transition::Get(node, PlayOn::ShowPopUp))
      .AppendCallback(node, [&node] { PopUpDims::Up(node); });
}

}  // namespace

Node& IPopUp::EngineObject() const {
  if (const auto* component = dynamic_cast<const Component*>(this)) return component->GetNode();
  throw std::logic_error(FullTypeName(typeid(*this)) + " is not " + FullTypeName(typeid(Component)));
}

Ref<Node> PopUp::Obtain(std::string_view path, bool active) {
  auto& cache = Global<PopUps>().cache;
  const std::string address = TemplateAddress(path);
  if (const auto cached = cache.find(address); cached != cache.end() && cached->second) return cached->second;
  const Ref<Node> original = Assets::LoadTemplate(path);
  if (!original) return nullptr;

  // Cached before it wakes, since its components may ask for it.
  Node& popUp = CopyDormant(*original);
  cache[address] = popUp;
  Remember(popUp);
  popUp.SetParent(nullptr, Keep::Local);
  popUp.SetActive(active);
  return popUp;
}

Sequence PopUp::Show(PopUpNode popUp) {
  return ShowAndPlace(popUp.node, [](Node& node) { HUD::Top(node); });
}

Sequence PopUp::Show(PopUpNode popUp, int layer) {
  return ShowAndPlace(popUp.node, [layer](Node& node) {
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) canvas->SetOrder(layer);
  });
}

Sequence PopUp::Hide(PopUpNode popUp) {
  if (!popUp.node) return Sequence();
  Node& node = *popUp.node;
  return BeginChange(node)
      .AppendCallback(node,
                      [&node] {
                        HUD::Remove(node);
                        PopUpDims::Going(node);
                      })
      .Append(Transition::Get(node, PlayOn::HidePopUp))
      .AppendCallback(node, [&node] {
        node.SetActive(false);
        PopUpDims::Gone(node);
      });
}

std::vector<Ref<Node>> PopUp::Shown() {
  std::vector<Ref<Node>> shown = Global<PopUps>().known;
  std::erase_if(shown, [](const Ref<Node>& node) { return !node || !node->ActiveInTree(); });
  std::ranges::stable_sort(shown, {}, [](const Ref<Node>& node) { return HUD::Layer(node); });
  return shown;
}

std::vector<std::string> PopUp::ShownNames() {
  std::vector<std::string> names;
  for (const Ref<Node>& node : Shown()) {
    const IPopUp* popUp = node->Get<IPopUp>();
    names.push_back(popUp ? TypeName(typeid(*popUp)) : node->Name());
  }
  return names;
}

bool PopUp::InTransition() {
  return std::ranges::any_of(Global<PopUps>().changes, [](const Change& change) { return change.tween.Active(); });
}

void PopUp::Clear() { Global<PopUps>().cache.clear(); }

}  // namespace zantrix

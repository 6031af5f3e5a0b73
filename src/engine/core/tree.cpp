/*
 * Owns the nodes and takes their components from OnCreate to OnDestroy. Refresh enables or
 * disables components and queues the newly running ones as arrivals; StartArrivals starts them and
 * enters them in the lists that Run walks. Destruction marks a subtree as dying, runs its closing
 * hooks, and moves the objects to a list that FreeDead empties, so pointers held further up the
 * call stack stay valid until then. Since a hook may change the tree, state flags are set before
 * it is called and references are tested before use.
 */
#include "engine/core/tree.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

/// Runs a hook; what it throws becomes a fault that names the component, unless a `WholeOrNothing` is under way.
template <class Hook>
void Call(Component& component, Hook hook) {
  if (WholeOrNothing::UnderWay()) return std::invoke(hook, component);
  try {
    std::invoke(hook, component);
  } catch (const DataError& error) {
    Faults::ReportData(fmt::format("{} on \"{}\"", TypeName(typeid(component)), component.GetNode().Path()),
                       error.what());
  } catch (const std::exception& error) {
    Faults::Report(
        fmt::format("{} on \"{}\": {}", TypeName(typeid(component)), component.GetNode().Path(), error.what()));
  }
}

}  // namespace

Node& Tree::CreateNode(std::string name) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  const Node* key = node.get();
  return *(nodes[key] = std::move(node));
}

int Tree::CountSceneNodes() const {
  return static_cast<int>(std::ranges::count_if(nodes, [](const auto& entry) { return entry.second->inScene; }));
}

void Tree::InvalidateAll() {
  for (const auto& [key, node] : nodes) node->worldStale = node->sizeStale = true;
}

void Tree::Detach(Node& node) {
  std::erase(node.Siblings(), &node);
  node.parent = nullptr;
}

void Tree::Move(Node& node, Node* parent) {
  Detach(node);
  node.parent = parent;
  node.persistent = false;
  node.Siblings().push_back(&node);
  node.Invalidate();
}

void Tree::SortByExecutionOrder(Components& components) {
  // Empty references go first, because the sort reads through each one. Being stable, it leaves
  // components of equal order as they were collected.
  std::erase(components, nullptr);
  std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->ExecutionOrder(); });
}

void Tree::Spread(Node& node, Components& changed) {
  const bool active = node.inScene && node.activeSelf && (!node.parent || node.parent->activeInTree);
  // Components are collected where the node's state flipped, so a child that was already switched
  // off adds none when its parent goes off. The walk goes on to the children regardless, since
  // inScene has to reach them too.
  if (std::exchange(node.activeInTree, active) != active) {
    for (const auto& component : node.components) {
      changed.emplace_back(*component);
      if (!active && component->hasRoutines) component->StopRoutines();
    }
  }
  for (Node* child : node.children) {
    child->inScene = node.inScene;
    Spread(*child, changed);
  }
}

void Tree::Refresh(const std::vector<Node*>& tops) {
  // Every flag is set before the first hook runs, so that a hook sees the tree as it will be.
  Components changed;
  for (Node* top : tops) Spread(*top, changed);
  SortByExecutionOrder(changed);
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

void Tree::Refresh(Component& component) {
  if (component.dying) return;
  if (component.node->activeInTree && !std::exchange(component.created, true)) Call(component, &Component::OnCreate);

  // Worked out after OnCreate, which may have disabled or destroyed the component. A disabled
  // component on an active node still gets OnCreate, but not OnEnable.
  const bool shouldRun = !component.dying && component.enabled && component.node->activeInTree;
  if (std::exchange(component.running, shouldRun) == shouldRun) return;
  if (shouldRun) arrivals.emplace_back(component);
  Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Tree::Unpack(Node& shell) {
  // A copy, since each Move takes a node out of the shell's own list.
  const std::vector<Node*> tops = shell.children;
  for (Node* top : tops) {
    Move(*top, nullptr);
    top->inScene = true;
  }
  shell.DestroyNow();
  Refresh(tops);
}

void Tree::Condemn(Node& node, Components& condemned) {
  node.dying = true;
  for (const auto& component : node.components) {
    component->dying = true;
    // Retire clears this flag, so another pass of DestroyNow picks up just what has appeared
    // since, and the loop ends once nothing has. A component that was never created gets no
    // closing hooks.
    if (component->created) condemned.emplace_back(*component);
  }
  for (Node* child : node.children) Condemn(*child, condemned);
}

void Tree::Retire(const Components& condemned) {
  for (Component* component : condemned) {
    if (component && std::exchange(component->running, false)) Call(*component, &Component::OnDisable);
  }
  for (Component* component : condemned) {
    if (component && std::exchange(component->created, false)) Call(*component, &Component::OnDestroy);
  }
}

void Tree::Bury(Node& node) {
  for (Node* child : std::exchange(node.children, {})) Bury(*child);
  for (auto& component : std::exchange(node.components, {})) {
    component->MarkDead();
    dead.push_back(std::move(component));
  }
  node.parent = nullptr;
  node.inScene = node.activeInTree = false;
  node.MarkDead();
  dead.push_back(std::move(nodes.extract(&node).mapped()));
}

void Tree::DestroyNow(const std::vector<Node*>& tops) {
  // A hook may put something new under a dying node, or destroy one of its ancestors.
  for (Components condemned;; condemned.clear()) {
    for (Node* top : tops) Condemn(*top, condemned);
    if (condemned.empty()) break;
    Retire(condemned);
  }
  for (Node* top : tops) {
    // Already buried if a hook destroyed it, if it lay under an earlier top, or if it was listed
    // twice.
    if (!top->IsAlive()) continue;
    Detach(*top);
    Bury(*top);
  }
}

void Tree::DestroyNow(Component& component) {
  if (std::exchange(component.dying, true)) return;
  Retire({component});
  // A hook may have destroyed the node, in which case Bury has already taken the component.
  if (!component.IsAlive()) return;

  auto& siblings = component.node->components;
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.MarkDead();
  dead.push_back(std::move(*owned));
  siblings.erase(owned);
}

void Tree::DestroyAt(Object& nodeOrComponent, double time) { doomed.push_back({nodeOrComponent, time}); }

void Tree::DestroyScene(bool persistentToo) {
  // What the dying scene makes on its way out goes with it.
  for (std::vector<Node*> tops;; tops.clear()) {
    std::ranges::copy_if(roots, std::back_inserter(tops),
                         [&](Node* root) { return persistentToo || !root->persistent; });
    if (tops.empty()) return;
    DestroyNow(tops);
  }
}

void Tree::DestroyDue() {
  // By index, since a hook may doom more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].time > Time::Now()) continue;
    // Copied out, because a hook that calls DestroyAt can make the vector reallocate.
    const Ref<Object> object = doomed[i].object;
    if (const Ref<Node> node = object.As<Node>()) node->DestroyNow();
    if (const Ref<Component> component = object.As<Component>()) component->DestroyNow();
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Tree::FreeDead() {
  while (!dead.empty()) std::exchange(dead, {});
}

void Tree::StartArrivals() {
  while (!arrivals.empty()) {
    // What OnStart enables lands in the emptied list and is started by a later round of this same
    // call.
    Components batch = std::exchange(arrivals, {});
    SortByExecutionOrder(batch);
    for (Component* component : batch) {
      if (!component || !component->running) continue;
      Enlist(*component);
      if (!std::exchange(component->started, true)) Call(*component, &Component::OnStart);
    }
  }
}

void Tree::Enlist(Component& component) {
  const int order = component.ExecutionOrder();
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (component.ignores[tick] || std::exchange(component.listed[tick], true)) continue;
    Components& list = ticking[tick];
    // Searches from the back for the last entry of the same or a lower order and inserts behind
    // it: a new 0 among 0, 0, 5 goes before the 5. With none found it goes to the front.
    const auto predecessor = std::find_if(list.rbegin(), list.rend(), [order](const Component* other) {
      return other && other->ExecutionOrder() <= order;
    });
    list.emplace(predecessor.base(), component);
  }
}

void Tree::Run(Component::Tick tick, void (Component::*hook)()) {
  for (Component* component : ticking[tick]) {
    if (component && component->running) Call(*component, hook);
  }
  // Entries leave after the loop, not during it. Clearing the listed flag lets Enlist take the
  // component back when it is enabled again.
  std::erase_if(ticking[tick], [tick](Component* component) {
    return !component || !(component->listed[tick] = component->running && !component->ignores[tick]);
  });
}

void Tree::ForEachRunning(const std::function<void(Component&)>& notify) {
  // The hooks run from a separate list, so they may add or remove nodes without upsetting the
  // loop.
  Components all;
  for (const Node* root : roots) std::ranges::copy(root->GetAllInChildren<Component>(), std::back_inserter(all));
  SortByExecutionOrder(all);
  for (Component* component : all) {
    if (component && component->running) Call(*component, notify);
  }
}

void Tree::NotifyPause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void Tree::NotifyFocus(bool focused) {
  ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Tree::NotifyQuit() { ForEachRunning(&Component::OnQuit); }

}  // namespace engine

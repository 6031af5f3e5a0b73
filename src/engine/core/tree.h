#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Owns every node, and calls the components' hooks in the right order. Internal to the engine's core.
class Tree {
 public:
  Node& CreateNode(std::string name);
  std::vector<Node*>& Roots() { return roots; }
  int CountSceneNodes() const;
  void InvalidateAll();

  /// Takes a node from its parent and puts it last under another, or among the roots. Wakes nothing.
  void Move(Node& node, Node* parent);
  /// Brings nodes and their components in line with where they now stand and whether they are switched on.
  void Refresh(const std::vector<Node*>& tops);
  void Refresh(Component& component);

  /// Makes the children of a dormant node roots of the scene, wakes them together, and destroys the empty shell.
  void Unpack(Node& shell);

  void DestroyNow(const std::vector<Node*>& tops);
  void DestroyNow(Component& component);
  void DestroyAt(Object& nodeOrComponent, double time);
  void DestroyScene(bool persistentToo);

  // The steps of a frame.
  void StartArrivals();
  void FixedUpdate() { Run(Component::kFixedUpdate, &Component::OnFixedUpdate); }
  void Update() { Run(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
  void DestroyDue();
  void FreeDead();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  struct Doomed {
    Ref<Object> object;
    double time;
  };
  using Components = std::vector<Ref<Component>>;

  static void SortByExecutionOrder(Components& components);
  static void Spread(Node& node, Components& changed);
  static void Condemn(Node& node, Components& condemned);
  static void Retire(const Components& condemned);

  void Detach(Node& node);
  void Bury(Node& node);
  void Enlist(Component& component);
  void Run(Component::Tick tick, void (Component::*hook)());
  void ForEachRunning(const std::function<void(Component&)>& notify);

  std::unordered_map<const Node*, std::unique_ptr<Node>> nodes;
  std::vector<Node*> roots;
  /// Enabled since the last pass; they start, if they have not, and join the update lists.
  Components arrivals;
  std::array<Components, Component::kTickCount> ticking;
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Object>> dead;
};

}  // namespace engine

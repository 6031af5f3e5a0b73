#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

/// A scene change under way.
class SceneLoad {
 public:
  /// Where `Progress` rests while the scene is ready but not allowed in.
  static constexpr float kReady = 0.9f;

  float Progress() const;
  /// The new scene has woken.
  bool Done() const;
  /// While false, the loaded scene waits and the old one lives on. True to begin with.
  void AllowActivation(bool allow) const;

 private:
  friend class Scenes;
  struct State;
  std::shared_ptr<State> state;
};

/// The one loaded scene, and the persistent nodes beside it.
class Scenes {
 public:
  /// The old scene is destroyed and the new one not yet awake. Carries the old one's name.
  static inline Event<const std::string&> OnUnloaded;
  /// The new scene has woken and not yet started.
  static inline Event<const std::string&> OnLoaded;

  static const std::string& Current();
  /// Changes scene at the start of the next frame.
  static void Load(std::string name);
  /// Reads the scene during the next frame and changes to it in the one after. A later request replaces it.
  static SceneLoad LoadAsync(std::string name);
  static bool Loading();

  /// The top-level nodes, persistent ones included.
  static const std::vector<Node*>& Roots();
  static int NodeCount();

  /// The first component of a class or interface, in tree order.
  template <class T>
  static Ref<T> Find(Search search = Search::Active) {
    for (const Node* root : Roots()) {
      if (search == Search::Active && !root->ActiveSelf()) continue;
      if (Ref<T> match = root->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> matches;
    for (const Node* root : Roots()) {
      if (search == Search::Active && !root->ActiveSelf()) continue;
      for (const Ref<T>& match : root->GetAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
  }

 private:
  friend class Engine;
  static void Advance();
};

}  // namespace engine

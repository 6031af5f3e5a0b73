/*
 * Carries one pending scene change from request to finished scene, step by step as Advance is
 * called. LoadAsync enters it as Requested, so one Advance reads the scene and a later one swaps
 * it in; Load enters it as Ready, so the next Advance does both. The State is shared by the
 * pending slot and the handles given out, which is how AllowActivation reaches Advance and how
 * Done reaches the caller.
 */
#include "engine/core/scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/instantiate.h"
#include "engine/core/tree.h"
#include "platform/heap.h"

namespace engine {

struct SceneLoad::State {
  enum class Stage { Requested, Ready, Done };

  std::string name;
  Stage stage = Stage::Requested;
  bool allowed = true;
};

namespace {

struct SceneState {
  std::string current;
  SceneLoad pending;
};

}  // namespace

float SceneLoad::Progress() const {
  if (Done()) return 1;
  return state && state->stage == State::Stage::Ready ? kReady : 0;
}

bool SceneLoad::Done() const { return state && state->stage == State::Stage::Done; }

void SceneLoad::AllowActivation(bool allow) const {
  if (state) state->allowed = allow;
}

const std::string& Scenes::Current() { return Global<SceneState>().current; }

void Scenes::Load(std::string name) { LoadAsync(std::move(name)).state->stage = SceneLoad::State::Stage::Ready; }

SceneLoad Scenes::LoadAsync(std::string name) {
  // The request is taken over rather than dropped, so that whoever waits for the earlier one is not left hanging.
  SceneLoad& pending = Global<SceneState>().pending;
  if (!pending.state) pending.state = std::make_shared<SceneLoad::State>();
  *pending.state = {std::move(name)};
  return pending;
}

bool Scenes::Loading() { return Global<SceneState>().pending.state != nullptr; }

const std::vector<Node*>& Scenes::Roots() { return Global<Tree>().Roots(); }

int Scenes::NodeCount() { return Global<Tree>().CountSceneNodes(); }

void Scenes::Advance() {
  using Stage = SceneLoad::State::Stage;
  SceneState& scenes = Global<SceneState>();
  if (!scenes.pending.state) return;

  // Off the books while it is read, so that a faulty scene is reported once.
  const auto load = std::move(scenes.pending.state);
  const Node& scene = Assets::LoadScene(load->name);
  // The exchange stands first, so that the stage becomes Ready even when activation is held back
  // and Progress can report 0.9. A held load is put back and looked at again in the next Advance.
  if (std::exchange(load->stage, Stage::Ready) == Stage::Requested || !load->allowed) {
    scenes.pending.state = load;
    return;
  }

  Tree& tree = Global<Tree>();
  if (!scenes.current.empty()) {
    tree.DestroyScene(false);
    OnUnloaded.Raise(scenes.current);
    platform::ReleaseFreeMemory();
  }
  // The name changes before Unpack, so that hooks woken there read the new one from Current.
  scenes.current = load->name;
  tree.Unpack(CopyDormant(scene));
  load->stage = Stage::Done;
  OnLoaded.Raise(scenes.current);
}

}  // namespace engine

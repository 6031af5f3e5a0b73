#include "engine/core/engine.h"

#include <map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/tree.h"

namespace engine {
namespace {

using Hooks = std::vector<std::function<void()>>;

struct EngineState {
  std::map<Moment, Hooks> moments;
  std::map<Phase, Hooks> systems;
  Hooks shutdown;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
};

void Reach(Moment moment) {
  for (const auto& hook : std::exchange(Global<EngineState>().moments[moment], {})) hook();
}

void Run(Phase phase) {
  for (const auto& system : Global<EngineState>().systems[phase]) Guarded(system);
}

void FreeTheDead() {
  // Routines go first: their locals may still touch the component that owned them.
  DiscardEndedRoutines();
  Global<Tree>().FreeDead();
}

}  // namespace

Engine::~Engine() {
  Global<Tree>().DestroyScene(true);
  FreeTheDead();
  for (Hooks& hooks = Global<EngineState>().shutdown; !hooks.empty();) {
    const auto hook = std::move(hooks.back());
    hooks.pop_back();
    Guarded(hook);
  }
  Globals::Reset();
}

void Engine::At(Moment moment, std::function<void()> hook) {
  Global<EngineState>().moments[moment].push_back(std::move(hook));
}

void Engine::Every(Phase phase, std::function<void()> system) {
  Global<EngineState>().systems[phase].push_back(std::move(system));
}

void Engine::AtShutdown(std::function<void()> hook) { Global<EngineState>().shutdown.push_back(std::move(hook)); }

void Engine::Start(const std::string& firstScene) {
  Reach(Moment::CodeLoaded);
  Reach(Moment::BeforeSplash);
  Reach(Moment::BeforeFirstScene);
  if (!firstScene.empty()) {
    Scenes::Load(firstScene);
    Scenes::Advance();
  }
  Reach(Moment::AfterFirstScene);
}

void Engine::Step(float seconds) {
  Tree& tree = Global<Tree>();
  Time::Advance(seconds);
  Calendar::Advance(seconds);
  Guarded(&Scenes::Advance);
  tree.StartArrivals();
  Run(Phase::Input);

  tree.StartArrivals();
  for (fixedBacklog += Time::Delta(); fixedBacklog >= Time::kFixedDelta; fixedBacklog -= Time::kFixedDelta) {
    tree.FixedUpdate();
  }
  tree.Update();
  ResumeRoutines();
  Run(Phase::Animation);

  // What appeared during this frame starts before it is first drawn.
  tree.StartArrivals();
  tree.LateUpdate();
  tree.DestroyDue();
  Run(Phase::Layout);
  FreeTheDead();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(Global<EngineState>().paused, paused) == paused) return;
  if (paused) OnInterrupted.Raise();
  Global<Tree>().NotifyPause(paused);
  if (paused) OnPaused.Raise();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(Global<EngineState>().focused, focused) == focused) return;
  if (!focused) OnInterrupted.Raise();
  Global<Tree>().NotifyFocus(focused);
}

void Engine::Quit() {
  SetPaused(true);
  Global<Tree>().NotifyQuit();
}

bool Engine::Paused() { return Global<EngineState>().paused; }

void Engine::RequestQuit() { Global<EngineState>().quitRequested = true; }

bool Engine::QuitRequested() { return Global<EngineState>().quitRequested; }

}  // namespace engine

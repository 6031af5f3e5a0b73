/*
 * Holds the main thread's id and a queue that other threads fill and the frame event empties.
 */
#include "sdk/core/main_thread.h"

#include "engine/core/global.h"
#include "sdk/core/queue.h"

namespace varnok {
namespace {

struct MainThread {
  Shared<std::optional<std::thread::id>> id;
  VQueue<std::shared_ptr<VAction>> actions;
};

MainThread& State() { return engine::Global<MainThread>(); }

}  // namespace

void VThreadService::Init() {
  State().id.Set(std::this_thread::get_id());
  VGameObj::OnFrame.Subscribe(engine::Owner::App(), [] {
    // Three actions queued together take three frames.
    if (const auto action = State().actions.TryDequeue()) (*action)->Invoke();
  });
}

std::optional<std::thread::id> VThreadService::MainThreadId() { return State().id.Get(); }

void VThreadService::OnPreContinue() { State().id.Set(std::this_thread::get_id()); }

void MainThreadAction::Invoke() {
  // A dequeued action comes back through here and now runs. Before `Init` the id is empty and
  // matches no thread, so every call queues.
  if (VThreadService::MainThreadId() == std::this_thread::get_id()) return ChainAction::Invoke();
  State().actions.Enqueue(shared_from_this());
}

}  // namespace varnok

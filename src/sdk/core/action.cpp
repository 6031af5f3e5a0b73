#include "sdk/core/action.h"

#include "engine/core/global.h"
#include "engine/device/workers.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/queue.h"

namespace varnok {
namespace {

struct ActionQueue : VQueue<std::shared_ptr<VAction>> {};

void Pump() {
  const std::shared_ptr<VAction> action = engine::Global<ActionQueue>().TryDequeue().value_or(nullptr);
  if (!action || action->Cancelled()) return;
  if (action->CanInvoke()) {
    engine::Workers::Run([action] { action->Invoke(); });
  } else {
    action->Schedule();
  }
}

}  // namespace

void VAction::InitVAction() { VGameObj::OnFrame.Subscribe(engine::Owner::App(), Pump); }

void VAction::Schedule() { engine::Global<ActionQueue>().Enqueue(shared_from_this()); }

void VAction::Cancel() { engine::Global<ActionQueue>().Remove(weak_from_this().lock()); }

void StartAction::Attempt(const std::function<void()>& work) {
  try {
    work();
    MarkDone();
  } catch (const std::exception&) {
    Record(std::current_exception());
  }
}

}  // namespace varnok

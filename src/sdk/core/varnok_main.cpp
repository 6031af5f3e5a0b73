#include "sdk/core/varnok_main.h"

#include <atomic>

#include "sdk/core/generics.h"
#include "sdk/core/sequence.h"

namespace varnok {
namespace {

struct StartUp {
  std::atomic<ExecState> state = ExecState::NotStarted;
  engine::RoutineHandle run;
};

Steps RunSteps() {
  engine::Global<StartUp>().state = ExecState::Processing;
  for (const auto& step : VGenerics::GetInstances<IVInit>()) co_yield step->Init();
  engine::Global<StartUp>().state = ExecState::Succeed;
  VarnokMain::OnInitComplete.Raise();
}

}  // namespace

void VarnokMain::Init() {
  StartUp& startUp = engine::Global<StartUp>();
  // The state reads as failed while the steps after a failed one still run, and they must not run twice.
  if (!CanStart(startUp.state) || startUp.run.Running()) return;
  const auto dropOut = [&startUp](const std::exception_ptr&) { startUp.state = ExecState::Failed; };
  startUp.run = VGameObj::Instance().StartRoutine(Sequence::Run(std::make_shared<SequenceWrap>(RunSteps(), dropOut)));
}

ExecState VarnokMain::InitState() { return engine::Global<StartUp>().state; }

}  // namespace varnok

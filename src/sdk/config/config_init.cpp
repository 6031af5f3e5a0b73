#include "sdk/config/config_init.h"

#include "sdk/config/send_config.h"
#include "sdk/config/varnok_config.h"
#include "sdk/config/varnok_config_repo.h"
#include "sdk/core/main_thread.h"

namespace varnok {
namespace {

/// Runs on a worker, and holds no lock while it waits for the gateway.
void UpdateFromWeb() {
  VarnokConfig::SetUpdateFromNet(ExecState::Processing);
  try {
    VarnokConfigRepo::Save(SendConfig::Current().Connect());
  } catch (const std::exception&) {
    VarnokConfig::SetUpdateFromNet(ExecState::Failed);
    return;
  }
  // Only now, so that whoever sees the success also sees the new values.
  VarnokConfig::SetUpdateFromNet(ExecState::Succeed);
  std::make_shared<MainThreadAction>([] { VarnokConfig::OnUpdateFromNet.Raise(); })->Schedule();
}

}  // namespace

Steps VConfigInit::Init() {
  const auto fetch = std::make_shared<UnitAction>(UpdateFromWeb);
  fetch->Schedule();
  while (!fetch->Done() && !fetch->Exception()) co_yield kNextStep;
}

}  // namespace varnok

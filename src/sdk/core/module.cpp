#include "sdk/core/module.h"

#include "engine/core/engine.h"
#include "engine/device/workers.h"
#include "engine/reflect/types.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"
#include "sdk/core/main_thread.h"
#include "sdk/core/player_info.h"
#include "sdk/core/varnok_main.h"

namespace varnok {
namespace {

using engine::Engine;
using engine::Moment;

/// Writes the data pool's file at every stop.
class DataPoolWriter : public ITerminalService {
 public:
  void OnPostStop() override { VDataPool::Instance().SaveData(); }

  FIELDS(DataPoolWriter, (ITerminalService))
};

/// The stop came before the game's own farewells, and perhaps long before: a window without focus keeps running.
void SaveWhatFollowedTheStop() {
  engine::Workers::Stop();
  if (VGameObj::Stopped()) VDataPool::Instance().SaveData();
}

}  // namespace

void RegisterSdkCore(engine::Types& types) {
  types.Add<VGameObj, VThreadService, DataPoolWriter>();
  Engine::At(Moment::BeforeSplash, VDeviceInfoRepo::Init);
  Engine::At(Moment::BeforeFirstScene, VarnokMain::Init);
  Engine::At(Moment::AfterFirstScene, VThreadService::Init);
  Engine::At(Moment::AfterFirstScene, VAction::InitVAction);
  Engine::At(Moment::AfterFirstScene, VPlayerInfoRepo::Init);
  Engine::AtShutdown(SaveWhatFollowedTheStop);
}

}  // namespace varnok

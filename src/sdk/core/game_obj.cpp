#include "sdk/core/game_obj.h"

#include "engine/core/scenes.h"
#include "sdk/core/generics.h"

namespace varnok {
namespace {

using engine::Node;

constexpr std::string_view kHostName = "Varnok";

struct HostState {
  engine::Ref<VGameObj> host;
  bool gameStop = false;
};

Node& HostNode() {
  for (Node* root : engine::Scenes::Roots()) {
    if (const engine::Ref<Node> found = root->Name() == kHostName ? root : root->Find(kHostName).Get()) return *found;
  }
  return Node::Create(std::string(kHostName));
}

}  // namespace

VGameObj& VGameObj::Instance() {
  engine::Ref<VGameObj>& host = engine::Global<HostState>().host;
  if (!host) {
    Node& node = HostNode();
    host = node.Get<VGameObj>();
    if (!host) host = node.Add<VGameObj>();
    host->SetEnabled(true);
    node.MakePersistent();
  }
  return *host;
}

bool VGameObj::Stopped() { return engine::Global<HostState>().gameStop; }

engine::Component& VGameObj::AddIfNotExist(const engine::RecordType& type) {
  for (const auto& owned : GetNode().Components()) {
    if (Component& component = *owned; typeid(component) == *type.id) return component;
  }
  return GetNode().Add(std::unique_ptr<Component>(type.asComponent(type.create())));
}

void VGameObj::Stop() {
  if (std::exchange(engine::Global<HostState>().gameStop, true)) return;
  OnGameStop.Raise();
  if (!terminalServices) terminalServices = VGenerics::GetInstances<ITerminalService>();
  for (const auto& service : *terminalServices) engine::Guarded([&] { service->OnPostStop(); });
}

void VGameObj::Continue() {
  if (!std::exchange(engine::Global<HostState>().gameStop, false)) return;
  if (!pioneerServices) pioneerServices = VGenerics::GetInstances<IPioneerService>();
  for (const auto& service : *pioneerServices) engine::Guarded([&] { service->OnPreContinue(); });
  OnGameContinue.Raise();
}

}  // namespace varnok

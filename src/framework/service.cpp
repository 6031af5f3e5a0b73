/*
 * Registers each service component at or below the node on creation, and clears those
 * registrations on destruction.
 */
#include "framework/service.h"

namespace zantrix {

void ServiceManager::OnCreate() {
  for (const auto& service : GetNode().GetAllInChildren<IService<>>(Search::All)) service->Register();
}

void ServiceManager::OnDestroy() {
  for (const auto& service : GetNode().GetAllInChildren<IService<>>(Search::All)) service->Unregister();
}

}  // namespace zantrix

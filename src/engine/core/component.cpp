#include "engine/core/component.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/tree.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && created) Global<Tree>().Refresh(*this);
}

void Component::Destroy() { Global<Tree>().DestroyAt(*this, Time::Now()); }

void Component::DestroyNow() { Global<Tree>().DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  hasRoutines = true;
  return engine::StartRoutine(this, std::move(routine));
}

void Component::StopRoutines() {
  hasRoutines = false;
  engine::StopRoutines(this);
}

}  // namespace engine

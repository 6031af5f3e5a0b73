#include "level/start/start_level_event.h"

#include "engine/tween/tweens.h"

namespace zantrix {

bool StartLevelEvent::OnSignal(const LevelSignal&) {
  tween::Kill(this);
  Sequence(this).OnComplete(this, [] { OnCompleteEvents.Raise(); });
  return true;
}

}  // namespace zantrix

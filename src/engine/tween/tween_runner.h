#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace engine {

/// Holds and advances the timelines that no sequence drives. `Global<TweenRunner>()` is the run's.
class TweenRunner {
 public:
  ~TweenRunner();

  Tween Start(std::shared_ptr<Timeline> timeline);
  /// A tween that completes after `delay` with a call, unless `owner` dies first.
  Tween StartCall(Owner owner, double delay, std::function<void()> callback);
  void Update();
  /// Makes room for this many at once, so that the first ones of a scene need not grow the list.
  void SetCapacity(std::size_t count) { timelines.reserve(count); }

  /// The live ones of a target, oldest first.
  std::vector<Tween> Find(Owner target) const;
  int LiveCount() const;

 private:
  void Sweep();

  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace engine

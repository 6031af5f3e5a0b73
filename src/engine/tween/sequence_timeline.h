#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace engine {

/// Drives other timelines, each from its own start time.
class SequenceTimeline : public Timeline {
 public:
  /// Where an appended item starts.
  double End() const { return length; }
  /// Where a joined item starts.
  double LastStart() const { return lastStart; }

  /// A step that is null or has ended is no item at all.
  void Insert(double time, const std::shared_ptr<Timeline>& step);
  void AppendInterval(double seconds);
  void Release() override;

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  double LapLength() const override { return length; }
  void Play(double time, bool quiet) override;
  void Pose(double time) override;
  double NextStopInLap() const override;
  void FinishLap(bool quiet) override;
  void RewindLap() override;
  void KillContent() override;
  bool HasSubject() const override;
  bool Orphaned() const override { return Endless() && (HasTarget() ? TargetDied() : !HasSubject()); }

  /// By start time, then in the order given. A callback may add to them, so whatever can call one walks by index.
  std::vector<Step> steps;
  double length = 0;
  double lastStart = 0;
};

}  // namespace engine

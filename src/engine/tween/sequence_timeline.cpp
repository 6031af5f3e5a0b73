/*
 * Runs child timelines from their own start times within a lap. Insert adopts a step and keeps the
 * list sorted, and the base class then calls Play to move steps on, Pose to show a moment and
 * FinishLap and RewindLap between laps. Play advances steps and may call back, whereas Pose just
 * shows them.
 */
#include "engine/tween/sequence_timeline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void SequenceTimeline::Insert(double time, const std::shared_ptr<Timeline>& step) {
  if (Ended() || !step || step->Ended()) return;
  if (step->adopted || step.get() == this) throw std::logic_error("a tween can be a step of only one sequence");
  step->adopted = true;
  lastStart = std::max(time, 0.0);
  // The step's duration is taken now, so a delay or loops set on it later do not lengthen the
  // sequence.
  length = std::max(length, lastStart + step->Duration());
  // The slack places a step after those whose start differs only by rounding, such as 0.1 + 0.2
  // against 0.3, which keeps the order given.
  steps.insert(std::ranges::upper_bound(steps, lastStart + kSlack, {}, &Step::start), {lastStart, step});
}

void SequenceTimeline::AppendInterval(double seconds) {
  // With a length of 2, an interval of 1 makes a joined step start at 2 and an appended one at 3.
  lastStart = length;
  if (seconds > 0) length += seconds;
}

void SequenceTimeline::Release() {
  Timeline::Release();
  // The member is emptied before the steps let go of their callbacks.
  for (const Step& step : std::exchange(steps, {})) step.timeline->Release();
}

void SequenceTimeline::Play(double time, bool quiet) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].start <= time + kSlack) steps[i].timeline->Seek(time - steps[i].start, quiet);
  }
}

void SequenceTimeline::Pose(double time) {
  // Of several steps on one property, the last that has begun decides, or else the first to come.
  for (std::size_t i = steps.size(); i-- > 0;) {
    // Take a step moving x from 0 to 10 at time 0 and one moving it from 10 to 20 at time 1, both
    // lasting 1. At 0.5 the second writes 10 here, and the loop below then overwrites it with 5.
    if (steps[i].start >= time) steps[i].timeline->PoseAt(0);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].start < time) steps[i].timeline->PoseAt(time - steps[i].start);
  }
}

double SequenceTimeline::NextStopInLap() const {
  double next = kNever;
  // A step that has ended reports infinity and so does not hold back the minimum.
  for (const Step& step : steps) next = std::min(next, step.start + step.timeline->NextStop());
  return next;
}

void SequenceTimeline::FinishLap(bool quiet) {
  // Only a step that grew after it was adopted is still unfinished.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Timeline& step = *steps[i].timeline;
    if (!step.Ended() && !step.Endless()) step.RunTo(step.Duration(), quiet);
    // This does nothing to a step that has ended, but stops one that is endless.
    step.Kill();
  }
}

void SequenceTimeline::RewindLap() {
  for (std::size_t i = steps.size(); i-- > 0;) steps[i].timeline->Rewind();
}

void SequenceTimeline::KillContent() {
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].timeline->Kill();
}

bool SequenceTimeline::HasSubject() const {
  return std::ranges::any_of(steps, [](const Step& step) { return step.timeline->HasSubject(); });
}

}  // namespace engine

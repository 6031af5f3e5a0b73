/*
 * Moves a timeline through its delay and laps and raises its events in order. RunTo cuts a move
 * into stretches that end at the next stop, Seek makes one such move and changes the state, and
 * PlayLaps plays or poses the content and passes from lap to lap. PoseAt shows a moment without
 * touching position or state. Callbacks can kill the timeline or add to it, so its state and
 * length are read again after they run.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

namespace engine {

double Timeline::Laps() const {
  // A lap without length counts once even when set to loop forever, as endless laps of it would
  // never move time on.
  if (LapLength() <= kSlack) return 1;
  return options.laps == Tween::kForever ? kNever : std::max(options.laps, 1);
}

double Timeline::Duration() const { return options.delay + Laps() * LapLength(); }

void Timeline::Complete(Callbacks callbacks) {
  if (Ended() || Endless()) return;
  const bool quiet = callbacks == Callbacks::FinalOnly;
  // A callback on the way may add to a sequence.
  while (!Ended() && !Endless()) RunTo(Duration(), quiet);
  // Seek kept silent about completion in this mode, so it is raised here, unless the timeline was
  // killed instead.
  if (quiet && state == State::Completed) onComplete.Raise();
}

void Timeline::Kill() {
  if (Ended()) return;
  state = State::Killed;
  KillContent();
  onKill.Raise();
}

void Timeline::Release() {
  for (Event<>* event : {&onStart, &onUpdate, &onComplete, &onKill}) event->Clear();
}

void Timeline::RunTo(double time, bool quiet) {
  // The body runs at least once, so a timeline of zero duration still starts and completes when
  // asked to run to 0.
  do {
    Seek(std::max(position, std::min(time, NextStop())), quiet);
  } while (!Ended() && position < time);
}

double Timeline::NextStop() const {
  if (Ended()) return kNever;
  if (state == State::Waiting) return options.delay;
  // A backward lap has no inner stops, since it is posed and plays no steps.
  return LapStart() + std::min(LapLength(), Backwards(lap) ? kNever : NextStopInLap());
}

void Timeline::Seek(double time, bool quiet) {
  if (Ended()) return;
  if (Orphaned()) return Kill();
  position = std::max(position, time);
  if (state == State::Waiting) {
    if (position < options.delay - kSlack) return;
    state = State::Playing;
    if (!quiet) onStart.Raise();
  }

  const bool over = PlayLaps(quiet);
  if (!quiet && !Ended()) onUpdate.Raise();
  // An update callback may have killed the timeline, in which case completion must not follow.
  if (!over || Ended()) return;
  state = State::Completed;
  if (!quiet) onComplete.Raise();
}

bool Timeline::PlayLaps(bool quiet) {
  const auto lapIsOver = [this] { return position - LapStart() >= LapLength() - kSlack; };
  while (!Ended()) {
    // A lap that is over is played at its full length, so its last moment is shown exactly despite
    // the slack or a large step.
    const double time = lapIsOver() ? LapLength() : std::max(position - LapStart(), 0.0);
    Backwards(lap) ? Pose(LapLength() - time) : Play(time, quiet);
    if (Ended() || !lapIsOver()) break;
    FinishLap(quiet);
    if (Ended() || lap + 1 >= Laps()) return true;
    // A backward lap needs its content as the forward one left it, so a rewind waits for the next
    // forward lap.
    if (!Backwards(++lap)) RewindLap();
  }
  return false;
}

void Timeline::PoseAt(double time) {
  if (state == State::Killed) return;
  const double length = LapLength();
  if (length <= kSlack) return Pose(0);
  const double played = std::clamp(time, options.delay, Duration()) - options.delay;
  // The cap keeps the very end in the last lap. With two yoyo laps of 2 and no delay, time 4 gives
  // index 1 and 2 within the lap, which poses 0; time 3 poses 1.
  const int index = static_cast<int>(std::min(played / length, Laps() - 1));
  // Lap 0 skips the product, because 0 times an infinite length is not a number.
  const double inLap = index == 0 ? played : played - index * length;
  Pose(Backwards(index) ? length - inLap : inLap);
}

void Timeline::Rewind() {
  // A completed timeline can run again, but a killed one stays dead.
  if (state == State::Killed) return;
  state = State::Waiting;
  position = 0;
  lap = 0;
  RewindLap();
}

}  // namespace engine

/*
 * Gives callers a light handle to a timeline. The setters are const because they change the shared
 * timeline and not the handle, and they return the handle so that calls can be chained. On an
 * empty or ended tween they change nothing, apart from OnComplete, which still delivers its
 * callback. Sequence builds on this by passing the timelines of other tweens to its own
 * SequenceTimeline.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_timeline.h"

namespace engine {
namespace {

// The cast holds because the Sequence constructor starts a SequenceTimeline.
SequenceTimeline& Steps(const std::shared_ptr<Timeline>& timeline) { return static_cast<SequenceTimeline&>(*timeline); }

}  // namespace

// An empty or ended tween yields null, which callers skip, while a live sequence throws.
ValueTimeline* Tween::AsValue() const {
  if (!Active()) return nullptr;
  if (auto* value = dynamic_cast<ValueTimeline*>(timeline.get())) return value;
  throw std::logic_error("only a single tween has an ease and a start value");
}

Tween Tween::SetEase(Curve curve) const {
  if (ValueTimeline* single = AsValue()) single->SetCurve(std::move(curve));
  return *this;
}

Tween Tween::From(TweenValue value) const {
  // The value is written at once, ahead of any delay, and is also made the start. StartAt does
  // just the latter.
  if (ValueTimeline* single = AsValue()) single->Write(value.parts);
  return StartAt(value);
}

Tween Tween::StartAt(TweenValue value) const {
  if (ValueTimeline* single = AsValue()) single->SetStart(value.parts);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Written this way round, the test turns a negative number and also a NaN into 0.
  if (Active()) timeline->options.delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (Active()) {
    // The count is stored as given; Laps() later treats one below 1 as 1, apart from kForever.
    timeline->options.laps = count;
    timeline->options.loop = loop;
  }
  return *this;
}

Tween Tween::SetTarget(Owner target) const {
  // A dead target ends a timeline only if it is endless; a finite one plays on.
  if (Active()) timeline->options.target = target;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (Active()) timeline->options.unscaled = true;
  return *this;
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
  if (Active()) timeline->onStart.Subscribe(owner, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
  if (Active()) timeline->onUpdate.Subscribe(owner, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  // A tween that has ended, even by a kill, would not raise the event again, so the runner gets
  // the callback as a call of its own. The handle returned is then for that call and not for this
  // tween.
  if (!Active()) return Global<TweenRunner>().StartCall(owner, 0, std::move(callback));
  timeline->onComplete.Subscribe(owner, std::move(callback));
  return *this;
}

Tween Tween::OnKill(Owner owner, std::function<void()> callback) const {
  if (Active()) timeline->onKill.Subscribe(owner, std::move(callback));
  return *this;
}

bool Tween::Active() const { return timeline && !timeline->Ended(); }

// Unlike Active, this is false while the delay is still running.
bool Tween::Playing() const { return timeline && timeline->Playing(); }

bool Tween::Adopted() const { return timeline && timeline->adopted; }

// An endless tween gives infinity.
float Tween::Duration() const { return timeline ? static_cast<float>(timeline->Duration()) : 0; }

void Tween::Kill() const {
  if (timeline) timeline->Kill();
}

void Tween::Complete(Callbacks callbacks) const {
  if (timeline) timeline->Complete(callbacks);
}

Wait Tween::operator co_await() const {
  // The captured copy keeps the timeline alive while waiting. The wait ends on a kill just as on
  // completion.
  return Wait([awaited = *this] { return !awaited.Active(); });
}

Sequence::Sequence() : Tween(Global<TweenRunner>().Start(std::make_shared<SequenceTimeline>())) {}

Sequence::Sequence(Owner target) : Sequence() { SetTarget(target); }

Sequence Sequence::Append(const Tween& step) const {
  // Appending a of 1 second, joining b of 2 and appending c starts a and b at 0 and c at 2, since
  // the end follows the longest step.
  Steps(timeline).Insert(Steps(timeline).End(), step.timeline);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  Steps(timeline).AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Owner owner, std::function<void()> callback) const {
  // The call takes its place at the present end, and a step joined afterwards starts there too.
  return Append(Global<TweenRunner>().StartCall(owner, 0, std::move(callback)));
}

Sequence Sequence::Join(const Tween& step) const {
  // The start is that of the item added last, by whatever method: after Insert(5, x), a joined
  // step starts at 5.
  Steps(timeline).Insert(Steps(timeline).LastStart(), step.timeline);
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
  // A negative time is raised to 0 by the timeline.
  Steps(timeline).Insert(time, step.timeline);
  return *this;
}

Sequence Sequence::InsertCallback(float time, Owner owner, std::function<void()> callback) const {
  return Insert(time, Global<TweenRunner>().StartCall(owner, 0, std::move(callback)));
}

}  // namespace engine

/*
 * Holds the timelines that run by themselves and moves each live one on by the frame's time in
 * Update. One that has ended, or that a sequence has adopted, stays listed until the sweep at the
 * end of an update, so Update, Find and LiveCount all filter with RunsByItself.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <iterator>

#include "engine/core/time.h"

namespace engine {
namespace {

bool RunsByItself(const std::shared_ptr<Timeline>& timeline) { return !timeline->adopted && !timeline->Ended(); }

}  // namespace

TweenRunner::~TweenRunner() {
  // The list is emptied first, so code that runs while a timeline is released never meets a
  // half-walked one.
  for (const auto& timeline : std::exchange(timelines, {})) timeline->Release();
}

Tween TweenRunner::Start(std::shared_ptr<Timeline> timeline) {
  timelines.push_back(timeline);
  return Tween(std::move(timeline));
}

Tween TweenRunner::StartCall(Owner owner, double delay, std::function<void()> callback) {
  auto call = std::make_shared<Timeline>(owner);
  call->options.delay = std::max(delay, 0.0);
  if (callback) call->onComplete.Subscribe(owner, std::move(callback));
  return Start(std::move(call));
}

void TweenRunner::Update() {
  // By index, since callbacks make tweens; those wait for the next update.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (!RunsByItself(timelines[i])) continue;
    timelines[i]->Advance(timelines[i]->options.unscaled ? Time::UnscaledDelta() : Time::Delta());
  }
  Sweep();
}

void TweenRunner::Sweep() {
  // What a callback captured may make tweens as it is freed, so that waits until the list is whole again.
  std::vector<std::shared_ptr<Timeline>> gone;
  std::ranges::remove_copy_if(timelines, std::back_inserter(gone), RunsByItself);
  std::erase_if(timelines, std::not_fn(RunsByItself));
  for (const auto& timeline : gone) {
    // An adopted timeline only leaves the list, since its sequence still needs it.
    if (!timeline->adopted) timeline->Release();
  }
}

std::vector<Tween> TweenRunner::Find(Owner target) const {
  std::vector<Tween> found;
  // An empty target finds nothing, rather than the timelines that have no target.
  if (target == Owner()) return found;
  for (const auto& timeline : timelines) {
    if (timeline->options.target == target && RunsByItself(timeline)) found.emplace_back(timeline);
  }
  return found;
}

int TweenRunner::LiveCount() const { return static_cast<int>(std::ranges::count_if(timelines, RunsByItself)); }

}  // namespace engine

/*
 * Plays a clip as a linear tween whose value is the time within the clip, handing that time to a
 * binding that poses the nodes. A binding is made when its clip first plays and then reused by
 * name. It holds the nodes' earlier values, which SetClips needs to undo the old clips.
 */
#include "engine/tween/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/clip_binding.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween Animator::Play(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
  if (clip == clips.end()) throw DataError(fmt::format("\"{}\" has no clip \"{}\"", GetNode().Path(), name));

  const auto binding = BindingOf(*clip);
  const float length = clip->Length();
  const Tween started = tween::Value(this, 0.0f, length, length, [binding](float time) { binding->Pose(time); });
  started.SetEase(Ease::Linear).SetLoops(clip->loop ? Tween::kForever : 1);
  if (!clip->next.empty()) started.OnComplete(this, [this, next = clip->next] { Play(next); });

  // The new tween is stored before the old one is killed, so a kill callback already finds it in
  // place.
  std::exchange(playing, started).Kill();
  binding->Pose(0);
  return started;
}

void Animator::SetClips(ClipSet value) {
  Stop();
  // Newest first, because a later binding recorded what earlier clips had left: if A moved x from
  // 0 to 5 before B was bound, undoing B gives 5 and undoing A then gives 0.
  for (auto old = std::exchange(bindings, {}); !old.empty(); old.pop_back()) old.back().second->Undo();
  clips = std::move(value);
  if (ActiveAndEnabled()) PlayDefault();
}

void Animator::PlayDefault() {
  // A clip that was asked for just before the node was switched on takes precedence.
  if (!play.empty() && !clips.empty() && !playing.Active()) Play(play);
}

std::shared_ptr<const ClipBinding> Animator::BindingOf(const AnimationClip& clip) {
  for (const auto& [name, binding] : bindings) {
    if (name == clip.name) return binding;
  }
  return bindings.emplace_back(clip.name, std::make_shared<ClipBinding>(clip, GetNode())).second;
}

}  // namespace engine

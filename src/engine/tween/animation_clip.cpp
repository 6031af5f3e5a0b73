/*
 * Works out how long a clip lasts from the keys of its tracks.
 */
#include "engine/tween/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

template <class... Keys>
float LastTime(const Keys&... keys) {
  // Maps are sorted by time, so the last entry is the latest; an empty one counts as 0.
  return std::max({(keys.empty() ? 0 : keys.rbegin()->first)...});
}

}  // namespace

float AnimationClip::Length() const {
  float end = length;
  for (const AnimationTrack& t : tracks) {
    end = std::max(end, LastTime(t.position, t.at, t.rotation, t.angle, t.scale, t.alpha, t.color, t.active));
  }
  return end;
}

}  // namespace engine

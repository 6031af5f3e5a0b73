#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

/// What a clip does to one node. Each property maps times in seconds to values: `scale: {0: 1, 0.4: 1.2, 0.8: 1}`.
struct AnimationTrack {
  template <class T>
  using Keys = std::map<float, T>;

  /// A descendant of the animator's node, by name; empty for that node itself.
  std::string node;
  /// From each key to the next.
  Ease ease = Ease::InOutSine;
  /// Other eases, by the time of the key that they lead to.
  Keys<Ease> eases;

  Keys<Vec3> position;
  /// The anchored position.
  Keys<Vec2> at;
  Keys<Vec3> rotation;
  /// The rotation about z alone.
  Keys<float> angle;
  Keys<Vec3> scale;
  /// Of the node's canvas group, or else of its graphic.
  Keys<float> alpha;
  Keys<Color> color;
  Keys<bool> active;

  FIELDS(AnimationTrack, (), node, ease, eases, position, at, rotation, angle, scale, alpha, color, active)
};

/// A named piece of keyframed motion.
struct AnimationClip {
  /// Until the last key, or `length` when that is later.
  float Length() const;

  std::string name;
  bool loop = false;
  float length = 0;
  /// The clip that follows this one.
  std::string next;
  std::vector<AnimationTrack> tracks;

  FIELDS(AnimationClip, (), name, loop, length, next, tracks)
};

using ClipSet = std::vector<AnimationClip>;

}  // namespace engine

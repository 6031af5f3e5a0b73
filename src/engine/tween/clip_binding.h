#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/tween/animation_clip.h"

namespace engine {

/// A clip's tracks, tied to the nodes that they name. Nodes that die afterwards are left out.
class ClipBinding {
 public:
  /// Throws `DataError` when a node, or a component that a track needs, is missing.
  ClipBinding(const AnimationClip& clip, Node& root);

  void Pose(float time) const;
  /// Puts back the values that were there when it was made.
  void Undo() const;

 private:
  struct Channel {
    Ref<Object> subject;
    std::function<void(float time)> pose;
    std::function<void()> undo;
  };

  void BindTransform(const AnimationTrack& track, Node& node);
  void BindLook(const AnimationTrack& track, Node& node);
  template <class Subject, class T, class Get, class Set>
  void Bind(const AnimationTrack& track, const AnimationTrack::Keys<T>& keys, Ref<Subject> subject, Get get, Set set);

  std::vector<Channel> channels;
};

}  // namespace engine

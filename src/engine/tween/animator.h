#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/animation_clip.h"
#include "engine/tween/tween.h"

namespace engine {

class ClipBinding;

/// Plays authored clips on its node and those below, one at a time. docs/animation.md shows how they are written.
class Animator : public Component {
 public:
  /// Plays a clip from its beginning, in place of the present one. An unknown name throws `DataError`.
  Tween Play(std::string_view name);
  void Stop() { playing.Kill(); }

  const ClipSet& Clips() const { return clips; }
  /// Undoes what the old clips did to the nodes, and starts the default clip of the new ones.
  void SetClips(ClipSet value);

 private:
  void OnEnable() override { PlayDefault(); }
  void OnDisable() override { Stop(); }
  void PlayDefault();
  std::shared_ptr<const ClipBinding> BindingOf(const AnimationClip& clip);

  ClipSet clips;
  /// The default clip, which plays whenever the animator is enabled.
  std::string play;

  Tween playing;
  /// The clips that have played, by name, in the order that they first did.
  std::vector<std::pair<std::string, std::shared_ptr<const ClipBinding>>> bindings;

  FIELDS(Animator, (Component), clips, play)
};

}  // namespace engine

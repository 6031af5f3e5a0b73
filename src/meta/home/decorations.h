#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace zantrix {

/// Keeps the pattern of the tiled image on its node moving.
class RawImageScrolling : public Component {
  void OnCreate() override { rawImage = Get<Image>(); }
  void OnUpdate() override;

  /// In tiles a second.
  Vec2 speed{1};

  Ref<Image> rawImage;

  FIELDS(RawImageScrolling, (Component), speed)
};

/// Answers a click with particles.
class VFXPlay : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  Ref<ParticleSystem> particle;

  FIELDS(VFXPlay, (Component), particle)
};

}  // namespace zantrix

/*
 * Scrolls a tiled image and plays particles on a click.
 */
#include "meta/home/decorations.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"

namespace zantrix {

void RawImageScrolling::OnUpdate() {
  // Only the fraction is kept: 0.9 plus 0.2 gives 0.1.
  rawImage->SetTileOffset(glm::fract(rawImage->TileOffset() + speed * Time::Delta()));
}

void VFXPlay::OnClick() { particle->Play(); }

}  // namespace zantrix

#pragma once

#include "engine/render/particle_system.h"
#include "framework/pool.h"
#include "meta/rewards/flying_pieces.h"

namespace zantrix {

/// The coins of a shower.
class CoinEffectPool : public TemplatePoolInGame<CoinEffect> {
  FIELDS(CoinEffectPool, (TemplatePoolInGame<CoinEffect>))
};

/// The stars of a shower.
class StarEffectPool : public TemplatePoolInGame<StarEffect> {
  FIELDS(StarEffectPool, (TemplatePoolInGame<StarEffect>))
};

/// The flashes where something lands.
class BlinkEffectPool : public TemplatePoolInGame<ParticleSystem, BlinkEffectPool> {
  using Pool = TemplatePoolInGame<ParticleSystem, BlinkEffectPool>;
  FIELDS(BlinkEffectPool, (Pool))
};

}  // namespace zantrix

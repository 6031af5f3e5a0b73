#pragma once

#include "board/cells/hex_entity.h"
#include "engine/render/particle_system.h"
#include "framework/pool.h"

namespace zantrix {

/// The pieces. They come out turned like the board, and go back upright and at full size.
class HexEntityPool : public PoolManagerInGame<HexEntity> {
 public:
  using PoolManagerInGame::Get;
  Ref<HexEntity> Get(Ref<HexEntity> original, Node* parent) override;
  void Release(Ref<HexEntity> piece) override;

  FIELDS(HexEntityPool, (PoolManagerInGame<HexEntity>))
};

/// The bursts in which cleared pieces vanish.
class StackImpactPool : public TemplatePoolInGame<ParticleSystem, StackImpactPool> {
 public:
  /// Plays one, whose first child takes the colour. Nothing happens in a scene without the pool.
  static void Burst(Vec3 position, Color color);

 private:
  using Pool = TemplatePoolInGame<ParticleSystem, StackImpactPool>;
  FIELDS(StackImpactPool, (Pool))
};

/// The sparkle of a cell that opens.
class UnlockTileEffect : public Component {
 public:
  void Play() { effect->Play(); }

 private:
  Ref<ParticleSystem> effect;

  FIELDS(UnlockTileEffect, (Component), effect)
};

class UnlockTilePool : public TemplatePoolInGame<UnlockTileEffect> {
  FIELDS(UnlockTilePool, (TemplatePoolInGame<UnlockTileEffect>))
};

}  // namespace zantrix

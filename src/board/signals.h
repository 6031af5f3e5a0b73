#pragma once

#include "framework/mono_subscriber.h"

namespace zantrix {

class TileEntity;

/// A level is being loaded: its goals and its target are known, and its board is about to be built.
struct LevelSignal {
  /// Of the level in progress that is restored; else 0.
  int score = 0;
  /// The map's `Bound`.
  Vec2 bound;
};

/// The board has settled: nothing more pours or clears.
struct BoardSignal {};

/// An advertisement break interrupts the player.
struct BreakSignal {};

/// Something that a goal may count has happened on a cell.
struct CountSignalBase {
  int count = 1;
  Ref<TileEntity> tileEntity;
};

struct GemSignal : CountSignalBase {};
struct GlassSignal : CountSignalBase {};
struct LockChainSignal : CountSignalBase {};
struct RoofSignal : CountSignalBase {};
struct WoodSignal : CountSignalBase {};

}  // namespace zantrix

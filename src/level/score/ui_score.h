#pragma once

#include "board/data/hex_color.h"
#include "board/signals.h"
#include "framework/audio/sound.h"

namespace zantrix {

class TargetBar;

/// Raises the score the moment that a clear starts, and flies a hexagon from the stack to the bar, which then counts.
class UIScore : public MonoSubscriber<LevelSignal> {
 private:
  void OnCreate() override;
  bool OnSignal(const LevelSignal& signal) override;
  void OnUpdateScore(TileEntity& tile, HexColor color, int startStackIndex, int amount, float timeEat);
  /// Shows the score of a restored level.
  void UpdateCacheScoreUI();
  Routine Blink();

  Ref<TargetBar> targetBar;
  /// The bar's icon, where the hexagons land.
  Ref<Node> targetEffect;
  /// As a hexagon lands, and as the first to land on a full bar does.
  Audio landAudio;
  Audio fullAudio;

  /// Whether the bar has been full since the level was loaded.
  bool full = false;

  FIELDS(UIScore, (Component), targetBar, targetEffect, landAudio, fullAudio)
};

}  // namespace zantrix

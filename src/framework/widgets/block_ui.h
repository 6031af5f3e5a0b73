#pragma once

#include "engine/ui/canvas.h"
#include "framework/singleton.h"

namespace zantrix {

/// Swallows all pointer input while more blocks have been asked for than released.
class BlockUI : public SerializedSingleton<BlockUI> {
 public:
  void Block();
  void Unlock();

 private:
  void OnCreate() override;

  int blockCount = 0;

  FIELDS(BlockUI, (Component))
};

/// Covers the in-game interface. It is not counted: one `Unlock` ends every `Block`.
class BlockUIInGame : public SerializedSingleton<BlockUIInGame> {
 public:
  /// The layer that the blocker's canvas is authored on.
  static constexpr int kBlockOrder = 100;
  static constexpr int kOutBlockOrder = 101;
  static constexpr int kPowerUpOutBlockOrder = 103;

  /// Without `hasBlockControl`, the player can still drop stacks and use power-ups.
  void Block(bool hasBlockControl);
  void Unlock();

 private:
  void OnCreate() override;
  void SetInputOrders(int board, int powerUps);

  Ref<Canvas> inputCanvas;
  Ref<Canvas> puInputCanvas;

  int defaultOrder = 0;
  int puOrder = 0;

  FIELDS(BlockUIInGame, (Component), inputCanvas, puInputCanvas)
};

}  // namespace zantrix

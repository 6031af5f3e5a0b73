#pragma once

#include <map>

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

/// Covers the in-game interface while anyone holds it. Each holder holds one block of its own, so that the end of a
/// merge cannot uncover a notice or a lesson, nor they a merge; a holder that dies lets go of its block.
class BlockUIInGame : public SerializedSingleton<BlockUIInGame> {
 public:
  /// The layer that the blocker's canvas is authored on.
  static constexpr int kBlockOrder = 100;
  static constexpr int kOutBlockOrder = 101;
  static constexpr int kPowerUpOutBlockOrder = 103;

  /// Without `hasBlockControl`, the player can still drop stacks and use power-ups, unless another holder blocks
  /// them. Blocking again changes only what this holder asks for.
  void Block(const Object& holder, bool hasBlockControl);
  /// Lets go of the holder's block, if it holds one.
  void Unlock(const Object& holder);
  bool Held() const { return GetNode().ActiveSelf(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// Drops the holders that have died; returns whether there were any.
  bool ForgetTheDead();
  void Apply();
  void SetInputOrders(int board, int powerUps);

  Ref<Canvas> inputCanvas;
  Ref<Canvas> puInputCanvas;

  int defaultOrder = 0;
  int puOrder = 0;
  /// Each holder, and whether it blocks the board's controls too.
  std::map<ObjectId, bool> holders;

  FIELDS(BlockUIInGame, (Component), inputCanvas, puInputCanvas)
};

}  // namespace zantrix

#pragma once

#include "board/signals.h"

namespace engine {
class BlobShadow;
}  // namespace engine

namespace zantrix {

/// Brings every cell's count up to date when the board has settled.
class LevelLabelManager : public MonoSubscriber<BoardSignal> {
  bool OnSignal(const BoardSignal& signal) override;

  FIELDS(LevelLabelManager, (Component))
};

/// Fades a cell's shadow in and out with its stack.
class StackShadow : public Component {
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<TileEntity> tile;
  Ref<BlobShadow> shadow;
  float fadeSeconds = 0.25f;

  Color fullColor;
  float strength = 0;

  FIELDS(StackShadow, (Component), tile, shadow, fadeSeconds)
};

/// Keeps a node's rotation in the world, whatever turns above it.
class StayUnturned : public Component {
  void OnLateUpdate() override;

  FIELDS(StayUnturned, (Component))
};

}  // namespace zantrix

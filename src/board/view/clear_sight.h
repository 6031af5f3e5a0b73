#pragma once

#include <vector>

#include "framework/prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace zantrix {

class BoardEntity;
class TileEntity;

/// Fades what stands between the camera and a free cell or a locked cell's sign, so that a board with room left never
/// looks full, at any height of its stacks and at any turn.
class ClearSight : public Component {
 public:
  /// How much of a stack in the way still shows.
  static constexpr float kSeeThrough = 0.45f;
  /// From whole to see-through, and back.
  static constexpr float kFadeSeconds = 0.2f;

  /// The points of a cell that the player must see, in the world: the middle of a face that takes a stack, or of an
  /// empty cover, and the middle of each part of a locked cell's sign. None for the other cells.
  static std::vector<Vec3> Marks(const TileEntity& cell);

 private:
  /// What stands on a cell above its face, and how high: its stack, its covers, and not its base or its rim.
  struct Standing {
    float top = 0;
    std::vector<Ref<MeshRenderer>> covers;
  };

  static Standing Measure(const TileEntity& cell);
  void OnLateUpdate() override;
  void Fade(TileEntity& cell, const Standing& standing, float alpha);
  void RestoreTheRest();

  Ref<Camera> camera;

  Ref<BoardEntity> board;
  /// By cell.
  std::vector<float> alphas;
  /// What was faded on the last frame, and on this one.
  std::vector<Ref<MeshRenderer>> faded;
  std::vector<Ref<MeshRenderer>> fading;

  FIELDS(ClearSight, (Component), camera)
};

}  // namespace zantrix

#pragma once

#include <vector>

#include "framework/prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
class Shape;
}  // namespace engine

namespace zantrix {

class BoardEntity;
class CoveredTileEntity;
class ILockableTile;
class IObjective;
class TileEntity;

/// While the player aims at the board, with a stack carried or a power-up waiting for its target, fades a stack that
/// hides most of a free cell's face or any of a locked cell's sign, so that a board with room left never looks full.
/// At rest every stack is solid.
class ClearSight : public Component {
 public:
  /// How much of a stack in the way still shows.
  static constexpr float kSeeThrough = 0.45f;
  /// How much of the count on such a stack shows, so that it can still be read. The disc under the count, and the
  /// padlock of a chain, fade as far as the stack.
  static constexpr float kSignsShow = 0.9f;
  /// From whole to see-through, and back.
  static constexpr float kFadeSeconds = 0.2f;

  /// The points of a cell that the player must see, in the world: points over a face that takes a stack, or over an
  /// empty cover, and the middle of each part of a locked cell's sign. None for the other cells.
  static std::vector<Vec3> Marks(const TileEntity& cell);
  /// How many of a cell's marks may be hidden with the cell still in sight.
  static std::size_t MayHide(const TileEntity& cell, std::size_t marks);

 private:
  /// What stands on a cell above its face, and how high: its stack, its covers, and not its base or its rim.
  struct Standing {
    float top = 0;
    std::vector<Ref<MeshRenderer>> covers;
    /// The disc under the count, and a chain's padlock: solid, they fade as far as the stack.
    Ref<Shape> disc;
    Ref<Node> padlock;
  };
  /// What the look-up depends on: where the camera and the board stand, and what each cell holds.
  struct View {
    Mat4 camera{0};
    Mat4 board{0};
    /// By cell: its pieces, its covers and what it takes.
    std::vector<std::int64_t> cells;
    bool operator==(const View&) const = default;
  };

  static Standing Measure(const TileEntity& cell);
  static bool Aiming();
  View Seen() const;
  /// Marks for fading every stack that stands in the way now, and keeps those already marked.
  void LookUp(const View& view);
  void OnLateUpdate() override;
  void Fade(std::size_t cell, float alpha);
  void RestoreTheRest();

  Ref<Camera> camera;

  Ref<BoardEntity> board;
  /// By cell: how much shows, and whether it is to fade.
  std::vector<float> alphas;
  std::vector<bool> inTheWay;
  /// What stands on each cell, measured when it last held what the view of `measured` says, or never.
  std::vector<Standing> standing;
  std::vector<std::int64_t> measured;
  /// By cell, what kind it is, found once for each board since the view is taken on every frame of the aim.
  struct Kind {
    const ILockableTile* lockable = nullptr;
    const CoveredTileEntity* covered = nullptr;
    const IObjective* objective = nullptr;
  };
  std::vector<Kind> kinds;
  /// The view of the last look-up; none while the player is not aiming.
  std::optional<View> looked;
  /// What was faded on the last frame, and on this one.
  std::vector<Ref<MeshRenderer>> faded;
  std::vector<Ref<MeshRenderer>> fading;

  FIELDS(ClearSight, (Component), camera)
};

}  // namespace zantrix

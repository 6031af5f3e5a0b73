#pragma once

#include <array>
#include <vector>

#include "board/data/map.h"
#include "board/signals.h"
#include "board/view/framing.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zantrix {

class BoardEntity;
class SpawnerEntity;

/// Places the tray below the board, and keeps both in view while the board turns.
class GameViewManager : public Component {
 public:
  /// Measures a new board, places its tray and shows both unturned.
  void Initialize(BoardEntity& board, SpawnerEntity& tray);
  /// Turns the board and the tray's slots to a yaw, and zooms the camera to suit.
  void UpdateRotation(float angle);
  /// In [0, 360).
  float CurrentAngle() const { return currentAngle; }
  /// By how many degrees the camera looks down more steeply than it was authored to. A new board begins with none.
  float Tilt() const { return tilt; }
  void SetTilt(float degrees);
  /// Whether the camera is making room for a tall stack, or taking it back.
  bool Reframing() const { return reframing.Active(); }

 private:
  void OnCreate() override;
  ViewRules Rules() const;
  FramedBoard Board() const;
  ScreenRoom Room() const;
  std::vector<float> MeasureStacks() const;
  void FollowStacks();
  void AimCamera();
  void Refit();

  /// The board that the camera's default size has room for.
  float defaultWidth = 5;
  float defaultHeight = 5.5f;
  /// From the board's centre to the tray: at least this, and the board's reach plus `distanceOffset`.
  float minDistance = 4;
  float distanceOffset = 1;
  Ref<Camera> camera;
  /// The part of the screen that the interface leaves free. With one, the camera's default size is not its authored
  /// one but the least that keeps board and tray inside at every turn.
  Ref<Node> playArea;
  /// The room to leave around the cells: beside them, and above them for their stacks. The camera gives way to a
  /// stack that outgrows it.
  float sideRoom = 0.2f;
  float headroom = 1.2f;
  /// The ground that the tray covers, from its centre.
  Vec2 trayReach{2.3f, 0.9f};

  /// The camera as it was authored.
  float defaultCameraSize = 5;
  Quat restingSlant = kNoRotation;

  Ref<BoardEntity> boardEntity;
  Ref<SpawnerEntity> spawnerEntity;
  /// Of the board to the screen, renewed with either.
  BoardFit fit;
  // What eases, or is eased from outside.
  /// By cell, as they were when the board last settled: the camera does not chase a merge.
  std::vector<float> stackHeights;
  Tween reframing;
  float currentAngle = 0;
  float tilt = 0;

  FIELDS(GameViewManager, (Component), defaultWidth, defaultHeight, minDistance, distanceOffset, camera, playArea,
         sideRoom, headroom, trayReach)
};

/// Sizes the main camera to the map of every level that is loaded.
class ResizeCamera : public MonoSubscriber<LevelSignal> {
 public:
  void SetInitOrthographicSize(Vec2 bound);

 private:
  void OnStart() override;
  bool OnSignal(const LevelSignal& signal) override;

  Ref<Camera> camera;
  float defaultSize = 5;

  FIELDS(ResizeCamera, (Component))
};

}  // namespace zantrix

#pragma once

#include "engine/core/math.h"

namespace zantrix {

/// The grid of flat-topped cells, whose odd columns lie half a row nearer the player, and the stacks upon it.
struct BoardHelper {
  /// From a cell's centre to its corners.
  static constexpr float kRadius = 0.57f;
  static constexpr float kColumnStep = 0.7786345f * 1.1f;
  static constexpr float kRowStep = 0.9872689f;
  static constexpr float kPieceHeight = 0.11f;

  /// How many rows up a cell's centre lies.
  static float GetY(engine::IVec2 coordinate) { return coordinate.y - (coordinate.x % 2 ? 0.5f : 0.0f); }
  static engine::Vec3 TilePosition(engine::IVec2 coordinate) {
    return {kColumnStep * coordinate.x, 0, kRowStep * GetY(coordinate)};
  }
  /// The point that a map's `Middle` stands for.
  static engine::Vec3 BoardPosition(engine::Vec2 middle) {
    return {kColumnStep * middle.x / 2, 0, kRowStep * middle.y / 2};
  }
  /// The centre of a piece, counted from the bottom of its stack.
  static engine::Vec3 StackPosition(engine::Vec3 tilePosition, int stackIndex) {
    return tilePosition + engine::kUp * ((stackIndex + 0.5f) * kPieceHeight);
  }
  /// The Euler angles from which a piece that is poured along `direction` flips into place.
  static engine::Vec3 TargetRotation(engine::Vec3 direction, engine::Vec3 startRotation) {
    constexpr float kStraight = 0.1f;
    const float away = direction.z > 0 ? 1 : -1;
    const float side = direction.x > kStraight ? 1 : direction.x < -kStraight ? -1 : 0;
    return {180 * away, 120 * side * away, startRotation.z};
  }
};

}  // namespace zantrix

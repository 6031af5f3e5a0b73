#pragma once

#include <array>
#include <optional>
#include <span>

#include "board/data/map.h"
#include "engine/core/math.h"

namespace zantrix {

// How the camera frames a board: plain functions of the board, the screen and the moment, so that each can be read
// and tried alone. The game view holds only what eases.

/// The authored rules of the framing.
struct ViewRules {
  /// The board that the camera's default size has room for.
  float defaultWidth = 5;
  float defaultHeight = 5.5f;
  /// The room to leave around the cells: beside them, and above them for their stacks.
  float sideRoom = 0.2f;
  float headroom = 1.2f;
  /// The ground that the tray covers, from its centre.
  engine::Vec2 trayReach{2.3f, 0.9f};
  /// The camera as it was authored.
  float cameraSize = 5;
  engine::Quat slant;
};

/// A board as the camera must frame it.
struct FramedBoard {
  const Map& map;
  /// From the board's centre to the tray's, towards the player.
  float trayDistance = 0;
};

/// The screen that the board is framed on.
struct ScreenRoom {
  /// The part of the screen that the interface leaves free: its size, and its centre on the screen.
  struct PlayArea {
    engine::Vec2 size;
    engine::Vec2 center;
  };

  engine::Vec2 size;
  /// What the camera draws into.
  engine::Rect cameraArea;
  /// None to keep the camera where it stands.
  std::optional<PlayArea> playArea;
};

/// How one board fits one screen, at every turn.
struct BoardFit {
  static constexpr int NUM_ANGLE = 6;

  /// How many times larger than the default size the board is at a yaw; at least 1.
  float Zoom(float angle, const ViewRules& rules) const;

  /// One for each resting angle, and the first again.
  std::array<MapBounds, NUM_ANGLE + 1> boundsByRotation;
  /// With a play area, not the authored size but the least that keeps board and tray inside at every turn.
  float defaultCameraSize = 5;
  /// By how many degrees a screen with height to spare sees the board more steeply than authored: that shows the
  /// board's depth larger without making it any wider.
  float steepening = 0;
  /// What must stay in view, from the board's centre along the camera's axes.
  engine::Rect content;
};

/// Where the camera stands and how much it sees.
struct CameraPose {
  engine::Quat rotation;
  float orthographicSize = 5;
  /// From the board's centre; none when there is no play area to centre the board in.
  std::optional<engine::Vec3> position;
};

/// How many times `room` a size needs; at least 1.
float Excess(engine::Vec2 size, engine::Vec2 room);

/// Measures a board at every resting angle and fits it, with its tray, into the screen's play area.
BoardFit FitToScreen(const ViewRules& rules, const FramedBoard& board, const ScreenRoom& screen);

/// How high the view must reach for stacks of these heights, by cell, from the board's centre along the camera's
/// up axis, with the board at a yaw.
float TopOfView(const ViewRules& rules, const BoardFit& fit, const FramedBoard& board, const ScreenRoom& screen,
                float angle, std::span<const float> stackHeights);

/// The camera for a board at a yaw, looking down `tilt` degrees more steeply than at rest. A tall stack first takes
/// what room is spare below the tray, and only then does the camera zoom out.
CameraPose Frame(const ViewRules& rules, const BoardFit& fit, const FramedBoard& board, const ScreenRoom& screen,
                 float angle, float tilt, std::span<const float> stackHeights);

}  // namespace zantrix

#pragma once

#include <array>

#include "engine/core/component.h"

namespace engine {

class DrawList;

/// The sky behind everything, across the whole window: a gradient, a glow and faint drifting hexagons.
class Backdrop : public Component {
 public:
  /// The one that was enabled last; null when there is none.
  static const Backdrop* Current();

  /// Adds it to a list that was begun for the screen.
  void Paint(DrawList& list) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Color SkyAt(Vec2 point) const;
  void PaintSky(DrawList& list, const Rect& window) const;
  void PaintHexagons(DrawList& list, const Rect& window) const;

  /// Top, middle and bottom.
  std::array<Color, 3> colors{Color::FromText("#4FB4FF"), Color::FromText("#4C74F0"), Color::FromText("#5A3FD0")};
  Color glow{1, 1, 1, 0.3f};
  /// As fractions of the screen, from the bottom left.
  Vec2 glowCenter{0.5f, 0.54f};
  float glowRadius = 760;
  Color hexagons{1, 1, 1, 0.055f};

  FIELDS(Backdrop, (Component), colors, glow, glowCenter, glowRadius, hexagons)
};

}  // namespace engine

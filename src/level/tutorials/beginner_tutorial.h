#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board_entity.h"
#include "board/tray/bounding_box.h"
#include "level/tutorials/bezier_line_renderer.h"

namespace zantrix {

/// Shows, for the first drops of a level, a stack of the tray and the cell where it would do the most good.
class BeginnerTutorial : public Component {
 public:
  static constexpr int kMaxHints = 9;

  struct Hint {
    Ref<BoundingBox> slot;
    Ref<TileEntity> cell;
  };

  /// The free cell beside the most stacks that have `color` on top, the first of several; any free cell when no stack
  /// has. Null when none of those stacks has a free neighbour.
  static Ref<TileEntity> GetTargetTile(const BoardEntity& board, HexColor color);

  /// Starts on the level that is loaded. The tutorial goes when that level is won or replaced.
  void Initialize();
  /// The hint on the screen.
  const std::optional<Hint>& Shown() const { return shown; }

 private:
  void OnEnable() override { HidePath(); }
  void OnDestroy() override { ShowPowerUps(true); }
  /// Keeps the hint on its cell while the board is turned.
  void OnLateUpdate() override;
  void OnSignal();
  /// A stack was picked up: the hint goes, and comes back if the stack is put back.
  void OnPickUp();
  /// Draws again the hint that a pick-up took down, once its stack is home again.
  void RestoreHint();
  /// Gives the hint that is owed, if the tray has a stack for it.
  void TutorialDelay();
  void OnTutorial(BoundingBox& slot);
  void DrawTutorial(BoundingBox& slot, TileEntity& cell);
  void HidePath();
  /// The captions lie where the power-up buttons are, which would peek out around them: the buttons stay away
  /// until the last caption has been read.
  void FitPowerUpsToCaptions();
  static void ShowPowerUps(bool shown);
  /// A stack that lies at rest in the tray; null when there is none.
  static Ref<BoundingBox> GetBoxTutorial();

  Ref<BezierLineRenderer> bezierLineRenderer;
  Ref<Node> hand;
  /// Lies on the hinted cell.
  Ref<Node> marker;
  /// The nodes that say in words what the first hints show, one for each.
  std::vector<Ref<Node>> captions;

  std::optional<Hint> shown;
  /// The hint that a pick-up took down, while its stack may yet come back to the tray.
  std::optional<Hint> pickedUp;
  std::size_t piecesAtPickUp = 0;
  int count = 0;
  bool hasDelay = true;

  FIELDS(BeginnerTutorial, (Component), bezierLineRenderer, hand, marker, captions)
};

}  // namespace zantrix

/*
 * Guides a beginner by drawing a path from a stack in the tray to a good cell, with a marker, a
 * moving hand and captions. A board signal makes a new hint due through hasDelay, and
 * TutorialDelay shows it as soon as a stack rests in the tray. Picking a stack up hides the hint
 * but keeps it in pickedUp, from which RestoreHint draws it again if the stack comes back. Once
 * count reaches kMaxHints no more hints become due, and a win or a newly loaded level destroys the
 * tutorial.
 */
#include "level/tutorials/beginner_tutorial.h"

#include "board/input/input_in_game.h"
#include "board/level_manager.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "level/end/win_lose_manager.h"
#include "level/power_ups/power_up_manager.h"

namespace zantrix {
namespace {

/// How far above the stack and the cell the line runs.
constexpr float kLift = 0.2f;
/// A slot further than this from its home is being dragged.
constexpr float kAtRest = 0.1f;
/// A hint whose cell has moved further than this is drawn again.
constexpr float kAdrift = 0.01f;
constexpr float kHandDelay = 0.3f;
constexpr float kHandSeconds = 2.6f;

/// The pieces that wait in the tray; fewer once a stack has been dropped.
std::size_t TrayPieces() {
  std::size_t pieces = 0;
  for (const auto& slot : LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes())
    pieces += slot->Entities().size();
  return pieces;
}

bool AtHome(const BoundingBox& slot) {
  return glm::distance(slot.GetNode().LocalPosition(), slot.OriginLocalPosition()) <= kAtRest;
}

/// No stack of the tray is held or on its way back.
bool TrayAtRest() {
  // Empty slots count as resting, so a tray that is partly used can still pass.
  return std::ranges::all_of(LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes(),
                             [](const auto& slot) { return slot->Empty() || (slot->Pickable() && AtHome(*slot)); });
}

/// Whether the hand, with its fingertip at a point of the world, is wholly on the screen, a little in from its edges.
std::function<bool(Vec3)> HandOnScreen(const Node& hand) {
  constexpr float kMargin = 12;
  std::vector<Vec3> corners;
  for (const auto& image : hand.GetAllInChildren<Image>(Search::All)) {
    const Rect rect = image->GetNode().LocalRect();
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
      // Kept relative to the hand, so that the test can place the corners at any fingertip without
      // moving the hand.
      corners.push_back(image->GetNode().ToWorld(Vec3(corner, 0)) - hand.Position());
    }
  }
  const Ref<Camera> camera = Camera::Main();
  const Rect screen{Vec2(kMargin), Screen::Size() - kMargin};
  return [camera, screen, corners](Vec3 tip) {
    // Without a camera nothing can be measured, and every point passes.
    return !camera || std::ranges::all_of(
                          corners, [&](Vec3 corner) { return screen.Contains(camera->WorldToScreen(tip + corner)); });
  };
}

std::vector<Ref<TileEntity>> FreeCells(const BoardEntity& board) {
  // A copy, so the erasing leaves the board's own list alone.
  std::vector<Ref<TileEntity>> cells = board.TileEntities();
  std::erase_if(cells, [](const auto& cell) { return !cell->Available(); });
  return cells;
}

}  // namespace

// Picks the free cell with the most neighbours whose top piece has this colour: of cells with 2
// and 1 such neighbours, the one with 2; on a tie, the earlier. If the colour tops no stack on the
// board, any free cell will do. If it does but touches no free cell, there is no target and the
// result is null.
Ref<TileEntity> BeginnerTutorial::GetTargetTile(const BoardEntity& board, HexColor color) {
  const auto matches = [color](const auto& cell) { return !cell->Empty() && cell->Peek()->GetHexColor() == color; };
  const auto score = [&](const auto& cell) { return std::ranges::count_if(cell->TileLinks(), matches); };
  const std::vector<Ref<TileEntity>> candidates = FreeCells(board);
  if (candidates.empty()) return nullptr;
  if (std::ranges::none_of(board.TileEntities(), matches)) return Random::Rules().Pick(candidates);
  const Ref<TileEntity> best = std::ranges::max(candidates, {}, score);
  return score(best) > 0 ? best : nullptr;
}

Ref<BoundingBox> BeginnerTutorial::GetBoxTutorial() {
  std::vector<Ref<BoundingBox>> slots = LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes();
  std::erase_if(slots, [](const auto& slot) { return slot->Empty() || !AtHome(*slot); });
  return slots.empty() ? nullptr : Random::Rules().Pick(slots);
}

void BeginnerTutorial::Initialize() {
  MessageBus::Subscribe<BoardSignal>(this, [this](const BoardSignal&) { OnSignal(); });
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { GetNode().DestroyNow(); });
  WinLoseManager::OnWin.Subscribe(this, [this] { GetNode().DestroyNow(); });
  SpawnerEntity::OnSpawnComplete.Subscribe(this, [this] { TutorialDelay(); });
  InputInGame::OnClickBox.Subscribe(this, [this] { OnPickUp(); });
  // The tray may have been filled before the subscription above, so the first hint is tried at
  // once.
  TutorialDelay();
  FitPowerUpsToCaptions();
}

void BeginnerTutorial::OnLateUpdate() {
  RestoreHint();
  if (!shown || glm::distance(marker->Position(), shown->cell->GetNode().Position()) < kAdrift) return;
  // A copy, because HidePath resets shown before the hint is drawn again.
  const auto [slot, cell] = *shown;
  HidePath();
  DrawTutorial(*slot, *cell);
}

void BeginnerTutorial::OnPickUp() {
  if (shown) {
    // Saved before HidePath forgets it. A pick-up while no hint is shown leaves pickedUp
    // unchanged.
    pickedUp = shown;
    piecesAtPickUp = TrayPieces();
  }
  HidePath();
}

void BeginnerTutorial::RestoreHint() {
  if (!pickedUp) return;
  const auto [slot, cell] = *pickedUp;
  // A drop takes pieces from the tray, and the next hint follows the board's answer. A stack that was put back, or
  // that missed the board, is home once its flight back ends and it can be taken again.
  if (!slot || slot->Empty() || !cell || !cell->Available() || TrayPieces() != piecesAtPickUp) {
    // If 12 pieces waited at the pick-up and 8 are left, a stack of 4 was dropped and the old hint
    // is void.
    pickedUp.reset();
  } else if (TrayAtRest()) {
    pickedUp.reset();
    DrawTutorial(*slot, *cell);
  }
}

void BeginnerTutorial::OnSignal() {
  pickedUp.reset();
  // Hidden before TutorialDelay, which may show the next caption, and before
  // FitPowerUpsToCaptions, which looks for one that is still active.
  for (const auto& caption : captions) caption->SetActive(false);
  hasDelay = count < kMaxHints;
  TutorialDelay();
  FitPowerUpsToCaptions();
}

void BeginnerTutorial::TutorialDelay() {
  const Ref<BoundingBox> slot = hasDelay ? GetBoxTutorial() : nullptr;
  // When no stack is at rest hasDelay stays set, so the next completed spawn tries again.
  if (!slot) return;
  hasDelay = false;
  OnTutorial(*slot);
}

// The slot must hold a stack, as GetBoxTutorial ensures, because the colour is read from its last
// piece.
void BeginnerTutorial::OnTutorial(BoundingBox& slot) {
  HidePath();
  const BoardEntity& board = *LevelManager::CurrentBoard();
  if (FreeCells(board).empty()) {
    // A full board ends the hints for good, and this also lets the power-up buttons return.
    count = kMaxHints;
  } else if (const auto cell = GetTargetTile(board, slot.Entities().back()->GetHexColor())) {
    DrawTutorial(slot, *cell);
    // Hints beyond the captions show only the path. With two captions, counts 0 and 1 have one
    // each and count 2 has none.
    if (count < std::ssize(captions)) captions[count]->SetActive(true);
    ++count;
  }
}

void BeginnerTutorial::DrawTutorial(BoundingBox& slot, TileEntity& cell) {
  shown = Hint{slot, cell};
  marker->SetActive(true);
  marker->SetPosition(cell.GetNode().Position());
  marker->SetRotation(cell.GetNode().Rotation());
  const std::vector<Vec3> points = bezierLineRenderer->Draw(
      slot.TopStackPosition() + kUp * kLift, cell.GetNode().Position() + kUp * kLift, HandOnScreen(*hand));
  // Without a path the marker still shows the cell, but the hand stays hidden.
  if (points.empty()) return;
  hand->SetPosition(points.front());
  Sequence(hand)
      .AppendInterval(kHandDelay)
      .AppendCallback(this,
                      [this, start = points.front()] {
                        // Puts the hand back at the start on every loop, and shows it only once
                        // the delay has passed.
                        hand->SetPosition(start);
                        hand->SetActive(true);
                      })
      .Append(tween::Path(hand, points, kHandSeconds))
      .SetDelay(kHandDelay)
      .SetLoops(Tween::kForever);
}

void BeginnerTutorial::FitPowerUpsToCaptions() {
  // The buttons stay hidden while captions are still to come or one is on display. After the last
  // caption they return with the board signal that hides it.
  const bool reading = count < std::ssize(captions) ||
                       std::ranges::any_of(captions, [](const auto& caption) { return caption->ActiveSelf(); });
  ShowPowerUps(!reading);
}

void BeginnerTutorial::ShowPowerUps(bool shown) {
  const Ref<PowerUpManager> manager = PowerUpManager::Instance();
  if (!manager) return;
  for (const auto& button : manager->GetNode().GetAllInChildren<PowerUpBase>(Search::All)) {
    button->GetNode().SetActive(shown);
  }
}

void BeginnerTutorial::HidePath() {
  shown.reset();
  bezierLineRenderer->Hide();
  // Stops the endless loop before the hand is hidden, or its callback would show the hand again.
  tween::Kill(hand);
  hand->SetActive(false);
  marker->SetActive(false);
}

}  // namespace zantrix

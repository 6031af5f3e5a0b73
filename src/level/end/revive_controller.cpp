/*
 * Clears up to three random stacks after a loss so that play can go on. A paid revive takes the
 * stacks off the board and saves first, then waits for the popup to hide, and then flies the bombs
 * at the places remembered in the targets. When the last strike ends, input and the way out open
 * again and the board is judged once more.
 */
#include "level/end/revive_controller.h"

#include <algorithm>

#include "board/level_manager.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/widgets/block_ui.h"
#include "level/end/way_out.h"
#include "level/end/win_lose_manager.h"

namespace zantrix {
namespace {

/// How far to either side of its target a bomb may start.
constexpr float kStartSpread = 50;
constexpr float kBlastSeconds = 1;

// No board gives no candidates, and so no revive. Empty cells have nothing to clear, and cells
// with a living objective are left alone.
std::vector<Ref<TileEntity>> Candidates() {
  const Ref<BoardEntity> board = LevelManager::CurrentBoard();
  if (!board) return {};
  std::vector<Ref<TileEntity>> cells = board->TileEntities();
  std::erase_if(cells, [](const Ref<TileEntity>& cell) {
    const auto objective = cell.As<IObjective>();
    return cell->Empty() || (objective && objective->Alive());
  });
  return cells;
}

}  // namespace

void ReviveBomb::Setup() {
  GetNode().SetPosition(Vec3(defaultPos, 0));
  GetNode().SetActive(false);
}

Tween ReviveBomb::Fly(Vec2 start, Vec2 end) {
  Node& bomb = GetNode();
  bomb.SetActive(true);
  bomb.SetPosition(Vec3(start, 0));
  // The time grows with the distance: 1200 pixels on a screen 2400 high, at 1.5 seconds a height,
  // take 0.75 seconds.
  const float seconds = glm::distance(start, end) * speedPerHeight / Screen::Size().y;
  const Tween spin = tween::LocalRotate(propeller, {0, 0, 360}, propellerDuration, Turn::Relative)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever);
  tween::Scale(bomb, targetScale, seconds).From(1.0f).SetEase(Ease::InQuart);
  return tween::Move(bomb, Vec3(end, 0), seconds).OnComplete(this, [this, spin] {
    // The spin loops forever, so it has to be ended by hand before the bomb is put away for the
    // next revive.
    spin.Kill();
    GetNode().SetActive(false);
  });
}

bool ReviveController::CanRevive() { return !Candidates().empty(); }

void ReviveController::TakeTargets() {
  targetsTaken = true;
  // Held under this object until Revive's raid completes, so the block spans the popup's hiding as
  // well as the flights.
  BlockUIInGame::Instance()->Block(*this, true);
  std::vector<Ref<TileEntity>> cells = Candidates();
  Random::Rules().Shuffle(cells);
  // After the shuffle the first cells are a random pick. With two candidates just two are taken.
  // The top is read before TakeAll, while the stack still stands.
  for (int i = 0; i < std::min<int>(kBreakAmount, cells.size()); ++i) {
    targets.push_back({.cell = cells[i], .top = cells[i]->TopStackPosition(), .pieces = cells[i]->TakeAll()});
  }
  LevelManager::Instance()->Save();
}

void ReviveController::Revive() {
  OnRevive.Raise();
  if (reviveBombs.empty()) MakeBombs();
  // ReviveAfter has taken the targets already; a direct call takes them here. The flag is then
  // reset for the next revive.
  if (!targetsTaken) TakeTargets();
  targetsTaken = false;
  reviveAudio.Play();

  const Sequence raid(this);
  // Launches overlap: at 0.12 seconds apart, three bombs start at 0, 0.12 and 0.24.
  for (int i = 0; i < std::ssize(targets); ++i) raid.Insert(i * deltaTimeSpawn, Strike(*reviveBombs[i], targets[i]));
  targets.clear();
  raid.OnComplete(this, [this] {
    BlockUIInGame::Instance()->Unlock(*this);
    WayOut::Reopen();
    // The board is paid for: a game killed from here on takes it up again, as it would after a pause.
    LevelManager::Instance()->Save();
    // The stacks may all have stood on locked cells.
    if (LoseStrategy{}.IsLoose()) WinLoseManager::Instance()->Judge();
  });
}

void ReviveController::ReviveAfter(Tween popUpHidden) {
  TakeTargets();
  popUpHiding = popUpHidden.OnComplete(this, [this] { Revive(); });
}

void ReviveController::OnPause(bool paused) {
  // The revive is paid for: a game that is left before it has begun keeps it.
  if (!paused || !popUpHiding.Active()) return;
  popUpHiding.Complete();
  LevelManager::Instance()->Save();
}

void ReviveController::MakeBombs() {
  for (int i = 0; i < kBreakAmount; ++i) reviveBombs.emplace_back(Instantiate(*bombTemplate, &GetNode()))->Setup();
}

Tween ReviveController::Strike(ReviveBomb& bomb, const Target& target) {
  const Vec2 end(Camera::Main()->WorldToScreen(target.top));
  // Bombs start at the screen's bottom edge, a little to one side of the target.
  const Vec2 start(end.x + Random::Cosmetic().Range(-kStartSpread, kStartSpread), 0);
  return Sequence()
      .Append(bomb.Fly(start, end))
      .AppendCallback(this, [this, end] { Blast(end); })
      .Append(target.cell->ShrinkAway(target.pieces));
}

void ReviveController::Blast(Vec2 point) {
  Node& blast = Instantiate(*blastTemplate, &GetNode());
  blast.SetPosition(Vec3(point, 0));
  tween::DelayedCall(blast, kBlastSeconds, [&blast] { blast.Destroy(); });
}

}  // namespace zantrix

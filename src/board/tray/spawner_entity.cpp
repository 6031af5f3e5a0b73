/*
 * Creates the tray's slots and fills them with stacks from the generator. A deal is either made
 * and shown at once, or decided by `DealAhead`, held in `ahead`, and shown by the next
 * `CheckAndSpawn`. Slots receive their pieces immediately, while the pop-in runs afterwards in
 * `deal`.
 */
#include "board/tray/spawner_entity.h"

#include "engine/tween/tweens.h"
#include "framework/audio/vibration.h"
#include "level/score/target_bar.h"

namespace zantrix {
namespace {

constexpr float kSlotGap = 1.35f;
/// From one slot's pop-in to the next.
constexpr float kDealStagger = 0.1f;
constexpr float kPopInSeconds = 0.2f;

}  // namespace

void SpawnerEntity::OnCreate() {
  for (int i = 0; i < size; ++i) {
    BoundingBox& slot = *boundingBoxes.emplace_back(boundingBoxCreator->Create());
    slot.GetNode().SetParent(&GetNode(), Keep::Local);
    // With 3 slots and a gap of 1.35, the offsets are -1.35, 0 and 1.35.
    slot.SetOriginLocalPosition(kRight * Balance(i, size, kSlotGap));
  }
}

std::vector<HexColors> SpawnerEntity::Colors() const {
  if (!ahead.empty()) return ahead;
  std::vector<HexColors> stacks;
  for (const auto& slot : boundingBoxes) stacks.push_back(ColorsOf(slot->Entities()));
  return stacks;
}

void SpawnerEntity::Execute() {
  std::vector<HexColors> stacks(size);
  for (HexColors& stack : stacks) stack = spawn->Make(TargetBar::CurrentScore());
  Execute(stacks);
}

void SpawnerEntity::Execute(const std::vector<HexColors>& stacks) {
  ahead.clear();
  // Finishes a deal that is still popping in before its slots are given new pieces.
  tween::Complete(this);
  Sequence slots(this);
  for (int i = 0; i < size && i < std::ssize(stacks); ++i) {
    if (!stacks[i].empty()) slots.Insert(0, Deal(i, stacks[i]));
  }
  deal = slots;
}

bool SpawnerEntity::AllEmpty() const {
  return std::ranges::all_of(boundingBoxes, [](const auto& slot) { return slot->Empty(); });
}

void SpawnerEntity::DealAhead() {
  // A deal already decided is kept, so calling this again doesn't draw other stacks from the
  // generator.
  if (!ahead.empty() || !AllEmpty()) return;
  ahead.resize(size);
  for (HexColors& stack : ahead) stack = spawn->Make(TargetBar::CurrentScore());
}

void SpawnerEntity::CheckAndSpawn() {
  if (!AllEmpty()) return;
  if (ahead.empty()) return Execute();
  // Moved to a local first: `Execute` takes its stacks by reference and clears `ahead`, so passing
  // `ahead` itself would deal nothing.
  const std::vector<HexColors> stacks = std::move(ahead);
  Execute(stacks);
}

Tween SpawnerEntity::Deal(int index, const HexColors& colors) {
  Pieces pieces;
  for (const HexColor color : colors) pieces.emplace_back(hexCreator->Create())->SetHexColor(color);
  BoundingBox& slot = *boundingBoxes[index];
  slot.SetEntities(std::move(pieces));
  // The delay grows with the index: slot 2 waits 0.2 s and is at full size after 0.4 s.
  return Sequence()
      .AppendCallback(this,
                      [this] {
                        spawnAudio.Play();
                        Service<IVibration>::Impl().Light();
                      })
      .AppendInterval(index * kDealStagger)
      .Append(tween::Scale(slot.GetNode(), 1, kPopInSeconds).From(0).SetEase(Ease::OutBack))
      .AppendCallback(slot, [&slot] {
        OnSpawnComplete.Raise();
        slot.ShowTopCountLabel();
      });
}

}  // namespace zantrix

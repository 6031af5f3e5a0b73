#pragma once

#include "board/build/creators.h"
#include "board/data/spawn.h"
#include "board/tray/bounding_box.h"
#include "framework/audio/sound.h"

namespace zantrix {

/// The tray: a row of slots, refilled from the level's generator when all are empty.
class SpawnerEntity : public Component {
 public:
  /// A slot has received a stack and finished popping in.
  static inline Event<> OnSpawnComplete;

  /// The offset of item `value` in a centred row of `max`.
  static float Balance(int value, int max, float gap) { return (value + 0.5f - max * 0.5f) * gap; }

  void SetSpawn(std::shared_ptr<Spawn> generator) { spawn = std::move(generator); }
  /// From the left.
  const std::vector<Ref<BoundingBox>>& BoundingBoxes() const { return boundingBoxes; }
  std::vector<HexColors> Colors() const;
  bool Dealing() const { return deal.Active(); }

  /// Deals a new stack into every slot.
  void Execute();
  /// Puts given stacks into the slots. A slot without one is left as it is.
  void Execute(const std::vector<HexColors>& stacks);
  /// Decides the next deal now, if every slot is empty, so that it can be saved with the move that empties the tray.
  /// `Colors` answers it from then on, and `CheckAndSpawn` shows it.
  void DealAhead();
  /// Deals if every slot is empty: what was decided ahead, or else afresh.
  void CheckAndSpawn();

 private:
  void OnCreate() override;
  bool AllEmpty() const;
  Tween Deal(int index, const HexColors& colors);

  int size = 3;
  std::unique_ptr<ICreator<BoundingBox>> boundingBoxCreator;
  std::unique_ptr<ICreator<HexEntity>> hexCreator;
  Audio spawnAudio;

  std::shared_ptr<Spawn> spawn;
  std::vector<Ref<BoundingBox>> boundingBoxes;
  /// The deal decided ahead and not shown yet; empty if none.
  std::vector<HexColors> ahead;
  Tween deal;

  FIELDS(SpawnerEntity, (Component), size, boundingBoxCreator, hexCreator, spawnAudio)
};

}  // namespace zantrix

#pragma once

#include <vector>

#include "board/data/spawn.h"

namespace zantrix {

/// A run of pieces in a scripted stack.
struct HexColorStack {
  HexColor hexColor = HexColor::NONE;
  int repeat = 0;

  FIELDS(HexColorStack, (), hexColor, repeat)
};

/// Deals its scripted stacks, and after them as any generator does.
class SpawnTutorial : public Spawn {
 public:
  void Initialize() override { tutorialSpawnCount = 0; }
  HexColors Make(int score) override;

 private:
  /// Each from the bottom up.
  std::vector<std::vector<HexColorStack>> tutorialSpawn;
  std::size_t tutorialSpawnCount = 0;

  FIELDS(SpawnTutorial, (Spawn), tutorialSpawn)
};

}  // namespace zantrix

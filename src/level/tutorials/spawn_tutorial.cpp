/*
 * Deals scripted stacks in order, one a call, then defers to the base generator.
 */
#include "level/tutorials/spawn_tutorial.h"

namespace zantrix {

HexColors SpawnTutorial::Make(int score) {
  if (tutorialSpawnCount >= tutorialSpawn.size()) return Spawn::Make(score);
  HexColors stack;
  for (const HexColorStack& run : tutorialSpawn[tutorialSpawnCount++]) {
    // A negative repeat adds nothing instead of converting to a huge count.
    stack.insert(stack.end(), std::max(run.repeat, 0), run.hexColor);
  }
  return stack;
}

}  // namespace zantrix

#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "framework/singleton.h"

namespace zantrix {

class HexEntity;
class TileEntity;

/// A bomb on a propeller, which flies over the interface.
class ReviveBomb : public Component {
 public:
  /// Puts the bomb away.
  void Setup();
  /// Shows the bomb at `start` and sets it spinning and receding at once. The tween is its move.
  Tween Fly(Vec2 start, Vec2 end);

 private:
  Ref<Node> propeller;
  /// The seconds that it takes to cross the screen's height, and for one turn of the propeller.
  float speedPerHeight = 1.5f;
  float propellerDuration = 0.6f;
  Vec2 defaultPos{0, -300};
  Vec3 targetScale{0.5f};

  FIELDS(ReviveBomb, (Component), propeller, speedPerHeight, propellerDuration, defaultPos, targetScale)
};

/// Lets the player go on after a loss, by bombing a few stacks away.
class ReviveController : public SerializedSingleton<ReviveController> {
 public:
  static constexpr int kBreakAmount = 3;

  /// A revive begins.
  static inline Event<> OnRevive;

  /// Whether the board has a stack that a bomb could clear.
  static bool CanRevive();

  void Revive();
  /// Revives once the popup that sold the revive has gone. The board loses the bombs' stacks at once and is saved so,
  /// so that a game killed in between keeps the revive that it paid for.
  void ReviveAfter(Tween popUpHidden);

 private:
  void OnPause(bool paused) override;
  /// A stack that a bomb is to clear, already taken off its cell.
  struct Target {
    Ref<TileEntity> cell;
    Vec3 top;
    std::vector<Ref<HexEntity>> pieces;
  };

  void TakeTargets();
  void MakeBombs();
  Tween Strike(ReviveBomb& bomb, const Target& target);
  void Blast(Vec2 point);

  Ref<ReviveBomb> bombTemplate;
  /// Appears where a bomb strikes.
  Ref<Node> blastTemplate;
  Audio reviveAudio;
  /// The seconds from one launch to the next.
  float deltaTimeSpawn = 0.12f;

  std::vector<Ref<ReviveBomb>> reviveBombs;
  Tween popUpHiding;
  /// Those of the revive under way, from the payment until the bombs fly.
  std::vector<Target> targets;
  bool targetsTaken = false;

  FIELDS(ReviveController, (Component), bombTemplate, blastTemplate, reviveAudio, deltaTimeSpawn)
};

}  // namespace zantrix

#pragma once

#include "board/signals.h"
#include "engine/render/sprite.h"
#include "framework/audio/sound.h"
#include "level/goals/requirement_visuals.h"

namespace zantrix {

/// What is left of a goal, in the bar. Each step towards the goal flies in from its cell, and shows when it lands.
class GoalCounter : public CountRequirementVisual {
 protected:
  void OnCreate() override;
  void OnSignal(const CountSignalBase& signal);
  /// Where in the world a flight ends.
  Vec3 TargetPosition() const;

 private:
  void ShowCount(int required, int claimed) override;
  virtual Tween DoMoveToTargetEffect(TileEntity& cell);
  Tween TargetEffectComplete();
  void Landed();

  /// The icon.
  Ref<Node> targetEffect;
  Ref<Text> countText;
  Ref<Node> tick;
  Sprite effectSprite;
  Color trailEffectColor;
  Audio landAudio;
  Audio doneAudio;

  /// Where the icon rests on the screen, even while the interface is away.
  Vec3 restingPlace;

  FIELDS(GoalCounter, (CountRequirementVisual), targetEffect, countText, tick, effectSprite, trailEffectColor,
         landAudio, doneAudio)
};

/// The counter of the goal that counts the signals `K`.
template <class K>
class MonoTargetRequirementVisual : public GoalCounter {
  void OnCreate() override {
    GoalCounter::OnCreate();
    MessageBus::Subscribe<K>(this, [this](const K& signal) { OnSignal(signal); });
  }
};

/// The gem itself rises out of its portal and flies.
class GemTargetRequirementVisual : public MonoTargetRequirementVisual<GemSignal> {
  Tween DoMoveToTargetEffect(TileEntity& cell) override;

  Ref<Node> gemTemplate;
  /// How long it hovers.
  float delayDestroy = 1;

  FIELDS(GemTargetRequirementVisual, (GoalCounter), gemTemplate, delayDestroy)
};

class GlassTargetRequirementVisual : public MonoTargetRequirementVisual<GlassSignal> {
  FIELDS(GlassTargetRequirementVisual, (GoalCounter))
};

class LockChainTargetRequirementVisual : public MonoTargetRequirementVisual<LockChainSignal> {
  FIELDS(LockChainTargetRequirementVisual, (GoalCounter))
};

class RoofTargetRequirementVisual : public MonoTargetRequirementVisual<RoofSignal> {
  FIELDS(RoofTargetRequirementVisual, (GoalCounter))
};

class WoodTargetRequirementVisual : public MonoTargetRequirementVisual<WoodSignal> {
  FIELDS(WoodTargetRequirementVisual, (GoalCounter))
};

}  // namespace zantrix

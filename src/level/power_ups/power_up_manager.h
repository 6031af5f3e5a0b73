#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/singleton.h"
#include "level/power_ups/power_up.h"

namespace zantrix {

/// What the pointer does on the board while a power-up is active.
class PowerUpInput : public Component {
 public:
  /// The use has begun and can no longer be taken back.
  virtual bool Committed() const = 0;

  FIELDS(PowerUpInput, (Component))
};

/// Covers the board while a power-up is active, and lets at most one of the inputs beside it act.
class PUInputManager : public Component {
 public:
  template <class T>
  void Active(bool enable) {
    for (const auto& input : PowerUpInputs()) input->SetEnabled(enable && input.template As<T>());
  }
  bool Committed() const;

 private:
  std::vector<Ref<PowerUpInput>> PowerUpInputs() const { return GetNode().GetAllInChildren<PowerUpInput>(Search::All); }

  FIELDS(PUInputManager, (Component))
};

/// Knows which power-up is active. The buttons lie below it.
class PowerUpManager : public SerializedSingleton<PowerUpManager> {
 public:
  Ref<IPowerUp> Current() const { return current; }
  void SetCurrent(Ref<IPowerUp> powerUp) { current = powerUp; }
  PUInputManager& Inputs() const { return *puInputManager; }
  /// A use is under way, or the camera is still turning for one: until both are over the board is not the player's.
  bool Busy() const;

 private:
  void OnCreate() override;
  /// A new level begins with no power-up in hand.
  void Reset();

  Ref<PUInputManager> puInputManager;
  Ref<IPowerUp> current;

  FIELDS(PowerUpManager, (Component), puInputManager)
};

/// Moves the camera between the level's view and the steeper one in which a power-up is aimed.
class Transformer {
 public:
  /// How many degrees steeper than the level's own view, whose place depends on the board and the screen.
  struct State {
    float tilt;
  };
  static constexpr State CameraActive{10};
  static constexpr State CameraInactive{0};

  /// Replaces a move under way. The board is covered during the move, and afterwards if `enable`.
  static Tween Transform(State state, bool enable, float seconds);
};

}  // namespace zantrix

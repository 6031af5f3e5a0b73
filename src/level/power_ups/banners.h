#pragma once

#include <vector>

#include "level/power_ups/power_up_buttons.h"

namespace engine {
class Button;
}  // namespace engine

namespace zantrix {

/// Stands in for the usual interface while a power-up is aimed, and offers to put it away.
class PowerUpPopUp : public Component {
 public:
  virtual bool IsMatch(const PowerUpBase& powerUp) const = 0;
  void Show();
  void Hide() { GetNode().SetActive(false); }
  /// Gives way to the usual interface.
  void OnCompleted();

 protected:
  /// Has `OnCompleted` called when the power-up has been used.
  virtual void AwaitUse();

 private:
  void OnCreate() override;
  void OnUpdate() override { ShowCloseIfFree(); }
  void ShowCloseIfFree();
  void OnClose();

  Ref<Button> closeBut;

  FIELDS(PowerUpPopUp, (Component), closeBut)
};

/// The hammer's banner, which stays until the strike is over.
class HammerPopUp : public PowerUpPopUp {
 public:
  bool IsMatch(const PowerUpBase& powerUp) const override {
    return dynamic_cast<const DestroyAllStackInTile*>(&powerUp);
  }

 private:
  void AwaitUse() override;

  FIELDS(HammerPopUp, (PowerUpPopUp))
};

/// The swap's banner.
class SwapStackInTilePopUp : public PowerUpPopUp {
 public:
  bool IsMatch(const PowerUpBase& powerUp) const override { return dynamic_cast<const SwapStackInTile*>(&powerUp); }

  FIELDS(SwapStackInTilePopUp, (PowerUpPopUp))
};

/// Shows the banner of the power-up that becomes active.
class PowerUpUI : public Component {
 private:
  void OnCreate() override;
  void ShowPowerUpCanvas(const PowerUpBase& powerUp);

  std::vector<Ref<PowerUpPopUp>> powerUpCanvasArray;
  /// The banner of the active power-up, shown or about to be.
  Ref<PowerUpPopUp> chosen;

  FIELDS(PowerUpUI, (Component), powerUpCanvasArray)
};

}  // namespace zantrix

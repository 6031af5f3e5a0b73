#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "framework/popups/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zantrix {

/// The announcement of a power-up, which is made once on a device.
class IUnlockPowerUp {
 public:
  virtual ~IUnlockPowerUp() = default;
  virtual std::string_view Name() const = 0;
  virtual std::string_view Description() const = 0;

  /// The power-up can be used and has not been announced.
  bool IsAvailable() const { return IsUnlock() && !IsShow(); }
  bool IsShow() const;
  void SetShow(bool shown) const;

 private:
  virtual bool IsUnlock() const = 0;
  /// Of the preference that remembers it.
  virtual std::string_view Key() const = 0;
};

class HammerUnlock : public IUnlockPowerUp {
 public:
  std::string_view Name() const override { return "HAMMER"; }
  std::string_view Description() const override { return "Tap any Stacks to CLEAR it"; }

 private:
  bool IsUnlock() const override;
  std::string_view Key() const override { return "HammerHasShown"; }
};

class SwapTileUnlock : public IUnlockPowerUp {
 public:
  std::string_view Name() const override { return "SWAP"; }
  std::string_view Description() const override { return "MOVE and REPLACE a tile Stack\non the board"; }

 private:
  bool IsUnlock() const override;
  std::string_view Key() const override { return "SwapTileHasShown"; }
};

class RefreshUnlock : public IUnlockPowerUp {
 public:
  std::string_view Name() const override { return "REFRESH"; }
  std::string_view Description() const override { return "REFRESH tray to get\nNEW stacks option"; }

 private:
  bool IsUnlock() const override;
  std::string_view Key() const override { return "RefreshHasShown"; }
};

/// Names and describes a power-up that has become usable.
class PowerUpUnlockPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/PowerUpUnlockPopUp.template";

  /// The announcement was claimed and is gone. A subscription serves one claim.
  static inline Event<> OnTutorial;

  /// Shows the announcement once those asked for before it have been claimed, and only then remembers that it has
  /// been made. `onClaim` is subscribed to `OnTutorial` as it shows, so that it follows this claim and no earlier one.
  static void Announce(std::shared_ptr<const IUnlockPowerUp> unlock, Owner owner = {},
                       std::function<void()> onClaim = {});
  /// Whether an announcement is shown or waits its turn.
  static bool Busy();
  /// Hides an announcement at once and drops those waiting, which stay due: they belong to a level that is left.
  static void Withdraw();
  void SettingInfo(const IUnlockPowerUp& unlock);

 private:
  struct Pending {
    std::shared_ptr<const IUnlockPowerUp> unlock;
    Owner owner;
    std::function<void()> onClaim;
  };

  void OnCreate() override;
  void OnDisable() override { showing = false; }
  void StartTutorial();
  void ShowNext();

  std::deque<Pending> pending;
  /// From the moment it is asked to show, which is before its show begins, until it is hidden.
  bool showing = false;

  Ref<Node> hammer;
  Ref<Node> swap;
  Ref<Node> refresh;
  Ref<Text> namePowerUp;
  Ref<Text> description;
  Ref<Button> claimBut;

  FIELDS(PowerUpUnlockPopUp, (Component), hammer, swap, refresh, namePowerUp, description, claimBut)
};

/// Makes the earliest announcement that is due when a level starts.
class UnlockPowerUpEvent : public Component {
  void OnCreate() override;
  static void OnShowUnlockPopup();

  FIELDS(UnlockPowerUpEvent, (Component))
};

}  // namespace zantrix

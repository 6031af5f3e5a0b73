#pragma once

#include <vector>

#include "shop/screen/ui_pack.h"

namespace zantrix {

/// The offers that announce themselves.
enum class PackName { WelcomePack, GreetingPack, SuperHexPack, PiggyBank };
ENUM_NAMES(PackName, WelcomePack, GreetingPack, SuperHexPack, PiggyBank)

/// An offer that may be announced, and the rule that says when.
struct PackLevelUnlock : PackEntry {
  PackName packName = PackName::WelcomePack;

  FIELDS(PackLevelUnlock, (PackEntry), packName)
};

/// Announces offers when the home screen starts: each limited pack once a UTC day and the bundle once a window, if the
/// remote configuration allows it, and after them a piggy bank that has reopened.
class GetPopup : public Component {
 public:
  static bool IsUIPackEnabled();

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<PackEntry> OnSale(PackName name) const;
  /// `mark` is the field of the record that holds the `occasion` on which the offer was last announced.
  template <class Mark>
  void AnnounceOnce(PackName name, Mark& mark, Mark occasion);
  Routine ShowPopup();
  void ShowPack();
  void CheckPiggyBank();

  std::vector<PackLevelUnlock> packLevelUnlock;

  /// What this start announces.
  std::vector<PackEntry> types;

  FIELDS(GetPopup, (Component), packLevelUnlock)
};

}  // namespace zantrix

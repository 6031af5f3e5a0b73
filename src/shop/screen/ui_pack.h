#pragma once

#include <string>
#include <vector>

#include "shop/screen/pack_popup.h"

namespace zantrix {

/// An offer, and the address of the popup that sells it.
struct PackEntry {
  std::string type;
  Offer purchasable;

  FIELDS(PackEntry, (), type, purchasable)
};

/// Hosts a chain of pack popups, each of which follows when the one before is closed or bought. Show the host first.
class UIPack : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Iap/UIPack";

  /// Raised whenever a host is disabled.
  static inline Event<> OnClosed;

  void ShowOneUI(std::string type, Offer offer) { ShowMultipleUIs({{std::move(type), std::move(offer)}}); }
  void ShowMultipleUIs(const std::vector<PackEntry>& entries);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnBuyPack();
  Routine ContinueAfterClose();
  Routine ContinueAfterReward();
  void ShowCurrent();
  void End();

  std::vector<Ref<IPopupPack>> uiList;
  std::size_t index = 0;

  FIELDS(UIPack, (Component))
};

}  // namespace zantrix

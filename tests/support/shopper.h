#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "drive/gestures.h"
#include "framework/popups/popup.h"
#include "player/database.h"

namespace zantrix {

/// Coins, minutes of unlimited lives, hammers, swaps and refreshes.
using Goods = std::array<int, 5>;

/// Adds to a `GameTest` what a player does around a purchase, and keeps count of what it brings.
template <class Game>
class Shopper : public Game {
 protected:
  static Goods Owned() {
    return {Database::Coin(), static_cast<int>(std::lround(Database::HeartData().infHeartTimeMinutes)),
            Database::HammerAmount(), Database::SwapAmount(), Database::RefreshAmount()};
  }
  static bool Shown(std::string_view popUp) { return std::ranges::count(PopUp::ShownNames(), popUp) > 0; }

  void OpenHome() {
    this->Start();
    before = Owned();
  }
  void OpenShop() {
    OpenHome();
    TapAndWait("ShopTab");
  }
  void TapAndWait(std::string_view widget, float seconds = 2) {
    Tap(*this->driver, widget);
    this->driver->Wait(seconds);
  }
  /// Since the last call.
  Goods Gained() {
    Goods gained = Owned();
    std::ranges::transform(gained, before, gained.begin(), std::minus());
    before = Owned();
    return gained;
  }

  Goods before{};
};

}  // namespace zantrix

#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// Of all the ways on from a level (next, extra coins, retry, home, revive) only the first to act counts, however many
/// are tapped and whenever their advertisements answer. The choice opens again when play goes on.
class WayOut {
 public:
  static bool Taken();
  /// A callback that takes the choice and runs `act`, unless the choice that is open now has been taken by then.
  static Callback Once(Owner owner, std::function<void()> act);
  /// Offers the end-of-level interstitial, and then acts once, whatever came of it.
  static void AfterInterstitial(std::string placement, Owner owner, std::function<void()> act);
  static void Reopen();

  /// Covers the screen, runs `covered` and loads the player's level in one save, and uncovers it.
  static Tween LoadPlayersLevel(Callback covered);
};

}  // namespace zantrix

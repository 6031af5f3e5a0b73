/*
 * Reads and writes the bundle's state in the player's record: three bought flags, an expiry time,
 * an unlock level and whether it is resting. `SuperHexBundleReset` alternates between a timed
 * window and a rest measured in levels, until all three parts are bought.
 */
#include "shop/bundle/super_hex_bundle.h"

#include "player/database.h"

namespace zantrix {

bool& BundlePartOne::DataPack() const { return Database::SuperHexBundle().superHexPartOne; }
bool& BundlePartTwo::DataPack() const { return Database::SuperHexBundle().superHexPartTwo; }
bool& BundlePartThree::DataPack() const { return Database::SuperHexBundle().superHexPartThree; }

bool SuperHexBundle::BundleIsBuy() {
  const SuperHexBundleData& data = Database::SuperHexBundle();
  return data.superHexPartOne && data.superHexPartTwo && data.superHexPartThree;
}

bool SuperHexBundle::Available() const {
  return !BundleIsBuy() && Database::Level() > Database::SuperHexBundle().levelToUnlock &&
         ExpireTime() >= Calendar::Now();
}

DateTime SuperHexBundle::ExpireTime() const { return Database::SuperHexBundle().expireTime.ToDateTime(); }

ThreePartBundleFactory SuperHexBundle::LoadBundleFactory() const {
  return {.first = *partOne,
          .second = *partTwo,
          .third = *partThree,
          .firstSecondKey = VProductsKeys::C_SUPER_HEX_COMBINE_ONE_TWO_3,
          .secondThirdKey = VProductsKeys::C_SUPER_HEX_COMBINE_TWO_THREE_5,
          .firstThirdKey = VProductsKeys::C_SUPER_HEX_COMBINE_ONE_THREE_4,
          .bundleKey = VProductsKeys::C_SUPER_HEX_BUNDLE_TOTAL_6};
}

void SuperHexBundle::MarkBought() {
  // The fields not named here fall back to their defaults, which does no harm: with all three
  // flags set, `Available` and the reset stop at `BundleIsBuy`.
  Database::SetSuperHexBundle({.superHexPartOne = true, .superHexPartTwo = true, .superHexPartThree = true});
}

void SuperHexBundleReset::OnEnable() {
  SuperHexBundleData& data = Database::SuperHexBundle();
  const DateTime now = Calendar::Now();
  if (SuperHexBundle::BundleIsBuy() || data.expireTime.ToDateTime() >= now) return;

  // One enabling takes at most one step. A window found expired at level 40 only starts a rest,
  // with `levelToUnlock` at 65; a later enabling at level 65 or above opens the next three days.
  if (data.isInRestTime) {
    if (Database::Level() < data.levelToUnlock) return;
    data.isInRestTime = false;
    data.expireTime = DateTimeData(now + DaysRange);
  } else {
    data.isInRestTime = true;
    data.levelToUnlock = Database::Level() + LevelRangeToUnlock;
  }
  Database::SaveDataToServer();
}

}  // namespace zantrix

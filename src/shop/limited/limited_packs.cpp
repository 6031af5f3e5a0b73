/*
 * Decides when the limited packs are on sale, from the day's first visit, the level and the stored
 * purchases.
 */
#include "shop/limited/limited_packs.h"

#include "player/database.h"

namespace zantrix {

void FirstTimeDailyLogin::UpdateNewDailyLogin() {
  using std::chrono::days;
  const DateTime now = Calendar::Now();
  // Both moments are cut to their UTC day, so visits at 23:50 and 00:10 count as two days, and the
  // second restarts the hours.
  if (floor<days>(Database::FirstTimeDailyLogin()) != floor<days>(now)) Database::SetFirstTimeDailyLogin(now);
}

DateTime LimitedPack::ExpireTime() const { return Database::FirstTimeDailyLogin() + Limit(); }

bool WelcomePack::Unlocked() const { return !Database::WelcomePack() && Database::Level() > LevelToUnlock; }

void WelcomePack::MarkBought() { Database::SetWelcomePack(true); }

bool GreetingPack::Unlocked() const {
  // The level must be passed: 10 is still locked, 11 is not.
  return Database::WelcomePack() && !Database::GreetingPack() && Database::Level() > LevelToUnlock;
}

void GreetingPack::MarkBought() { Database::SetGreetingPack(true); }

}  // namespace zantrix

/*
 * Counts wins towards a rating prompt, and handles the stars that are given. CheckShowRating
 * counts a win when it is asked for its tween and, if the prompt is due, shows the popup with the
 * manager as its provider, whose Rate takes the answer. The count and the prompt flag live in
 * Preferences, the rated flag in the player's database; once that is set, wins are no longer
 * counted and Rate does nothing.
 */
#include "meta/rating/rating_manager.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

constexpr int kPromptLayer = 998;

std::string StoreUrl() {
  constexpr std::string_view kIdentifierMark = "{0}";
  std::string url = Settings::Text("rating.storeUrl");
  // Only the first mark is replaced. A setting without one is used unchanged, and an empty one
  // stays empty, which OnStoreRate checks for.
  if (const std::size_t at = url.find(kIdentifierMark); at != std::string::npos) {
    url.replace(at, kIdentifierMark.size(), Device::AppIdentifier());
  }
  return url;
}

}  // namespace

bool RatingManager::CountWin() const {
  if (Database::HasRated()) return false;

  const int count = Preferences::GetInt(COUNT_CLEAR_LEVEL_KEY) + 1;
  const bool askedBefore = Preferences::Has(HAS_SHOWN_RATING_POPUP_KEY);
  // With limits of 3 and 5, the prompt is due on the third win, the count returns to 0, and it is
  // due again five wins later.
  const bool due = count >= (askedBefore ? numberLevelClearedPostponed : numberLevelClearedFirstShow);
  if (due) Preferences::SetInt(HAS_SHOWN_RATING_POPUP_KEY, 1);
  Preferences::SetInt(COUNT_CLEAR_LEVEL_KEY, due ? 0 : count);
  return due;
}

void RatingManager::Rate(int star) {
  if (Database::HasRated()) return;
  const Gifts reward = MakeGifts(CoinGift(ratingCoinReward));
  // The flag and the coins go into one save, so that the payment is not recorded without the flag
  // that stops a second one.
  UserDataManager::Instance().SaveAsOne([&] {
    Database::SetHasRated(true);
    RewardDisplayUtility::Claim(reward, "rating");
  });
  RewardDisplayUtility::Show(reward);

  // With the default minimum of 5, four stars lead to the feedback form and five to the store.
  star < minStarToOpenStore ? OnFeedback() : OnStoreRate();
}

void RatingManager::OnStoreRate() {
  if (const std::string url = StoreUrl(); url.empty()) {
    Log::Warning("Unable to open URL, invalid OS");
  } else {
    Device::OpenLink(url);
  }
}

void RatingManager::OnFeedback() const {
  const std::string& form = feedbackFormUrl.empty() ? Settings::Text("rating.feedbackUrl") : feedbackFormUrl;
  if (form.empty()) return OnStoreRate();
  Device::OpenLink(form);
}

Tween CheckShowRating::GetTween() {
  const Ref<RatingManager> manager = RatingManager::Instance();
  // This call changes the stored count, so asking for the tween twice would count two wins.
  if (!manager->CountWin()) return {};

  const Ref<RatingPopup> popup = PopUp::Get<RatingPopup>();
  popup->SetRatingProvider(manager.Get());
  return PopUp::Show(popup, kPromptLayer).SetDelay(delay);
}

}  // namespace zantrix

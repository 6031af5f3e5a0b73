#pragma once

#include <string>
#include <string_view>

#include "framework/service.h"
#include "framework/singleton.h"
#include "level/end/effect_chain.h"
#include "meta/rating/rating_popup.h"

namespace zantrix {

/// Decides when to ask for a rating, and pays for the one that is given.
class RatingManager : public SerializedSingleton<RatingManager>, public IService<IRatingProvider> {
 public:
  /// Preferences: the wins since the last prompt, and whether there has been one.
  static constexpr std::string_view COUNT_CLEAR_LEVEL_KEY = "RATING_COUNT_CLEAR_LEVEL";
  static constexpr std::string_view HAS_SHOWN_RATING_POPUP_KEY = "RATING_SHOWN_RATING_POPUP";

  /// Counts a won level, and returns whether the prompt is due after it.
  bool CountWin() const;
  /// Pays, and opens the store page or the feedback form. Only the player's first rating does anything.
  void Rate(int star) override;

 private:
  static void OnStoreRate();
  void OnFeedback() const;

  /// By default the setting rating.feedbackUrl. The store page stands in when there is no form.
  std::string feedbackFormUrl;
  int minStarToOpenStore = 5;
  int ratingCoinReward = 150;
  /// The wins before the first prompt, and before each later one.
  int numberLevelClearedFirstShow = 0;
  int numberLevelClearedPostponed = 0;

  FIELDS(RatingManager, (Component), feedbackFormUrl, minStarToOpenStore, ratingCoinReward, numberLevelClearedFirstShow,
         numberLevelClearedPostponed)
};

/// The step of the win sequence that shows the prompt when it is due. The sequence does not wait for the answer.
class CheckShowRating : public IEffectNode {
 public:
  Tween GetTween() override;

 private:
  /// The seconds for which the win popup is left in view first.
  float delay = 0;

  FIELDS(CheckShowRating, (IEffectNode), delay)
};

}  // namespace zantrix

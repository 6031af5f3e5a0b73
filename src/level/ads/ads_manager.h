#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/singleton.h"

namespace zantrix {

class AdsBreakPopup;

/// Decides when a level is followed by an interstitial, and when one interrupts it.
class AdsManager : public SerializedSingleton<AdsManager> {
 public:
  /// Counts the end of a level and shows an interstitial when one is due. Exactly one of the callbacks answers.
  static void ShowAdsEndgame(std::string adsWhere, Callback onCompleted, Callback onFailed);

  /// Starts the countdown to a break, unless this level has had its countdown.
  void InitAdsBreak();
  /// Ends the countdown, and takes down the notice of a break that has yet to begin.
  void StopCountdownAdsBreak();

 private:
  enum class Break { Idle, Counting, Spent, Notice, Interstitial };

  void OnCreate() override;
  void StartCountdown();
  Routine CountDown();
  void CloseAndDone();
  Routine Close();

  Ref<AdsBreakPopup> adsBreakNoti;

  Break state = Break::Idle;
  RoutineHandle adsBreakTimer;

  FIELDS(AdsManager, (Component), adsBreakNoti)
};

}  // namespace zantrix

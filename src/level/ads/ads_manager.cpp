#include "level/ads/ads_manager.h"

#include "level/ads/ads_break_popup.h"
#include "level/end/win_lose_manager.h"
#include "player/database.h"
#include "sdk/ads/ad_services.h"
#include "sdk/config/game_configs.h"

namespace zantrix {
namespace {

/// The ends of levels since the last interstitial that followed one.
struct EndgameCount {
  int addCount = 0;
};

const AdsConfig& Config() { return VarnokConfig::Instance<AdsConfig>(); }

bool PlayerSeesInterstitials() { return !Database::NoAds() && Database::Level() >= Config().minLevelShowAds; }

}  // namespace

void AdsManager::ShowAdsEndgame(std::string adsWhere, Callback onCompleted, Callback onFailed) {
  int& count = Global<EndgameCount>().addCount;
  ++count;
  if (!PlayerSeesInterstitials() || !Config().isShowAdsEndGame || count < Config().countToShowAd) return onCompleted();
  count = 0;
  Service<IInterstitial>::Impl().Show(std::move(adsWhere), Database::Level(), std::move(onCompleted),
                                      std::move(onFailed));
}

void AdsManager::OnCreate() {
  SerializedSingleton::OnCreate();
  WinLoseManager::OnWin.Subscribe(this, [this] { StopCountdownAdsBreak(); });
  WinLoseManager::OnLose.Subscribe(this, [this] { StopCountdownAdsBreak(); });
  adsBreakNoti->HideImmediate();
}

void AdsManager::InitAdsBreak() {
  if (state == Break::Idle) StartCountdown();
}

void AdsManager::StopCountdownAdsBreak() {
  adsBreakTimer.Stop();
  if (state == Break::Notice) adsBreakNoti->Hide();
  state = Break::Idle;
}

void AdsManager::StartCountdown() {
  adsBreakTimer.Stop();
  state = Break::Counting;
  adsBreakTimer = StartRoutine(CountDown());
}

Routine AdsManager::CountDown() {
  co_await Seconds(Config().adBreakTime);
  if (!PlayerSeesInterstitials() || !Config().isShowAdsBreak) {
    state = Break::Spent;
    co_return;
  }
  state = Break::Notice;
  co_await adsBreakNoti->Show();
  state = Break::Interstitial;
  const Callback done{this, [this] { CloseAndDone(); }};
  Service<IInterstitial>::Impl().Show("ad_break", Database::Level(), done, done);
}

void AdsManager::CloseAndDone() {
  adsBreakTimer.Stop();
  adsBreakNoti->Hide().OnComplete(this, [this] { StartCountdown(); });
}

}  // namespace zantrix

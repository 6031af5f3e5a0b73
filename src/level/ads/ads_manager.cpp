#include "level/ads/ads_manager.h"

#include "board/level_manager.h"
#include "engine/core/time.h"
#include "framework/popups/popup.h"
#include "level/ads/ads_break_popup.h"
#include "level/end/win_lose_manager.h"
#include "level/start/start_level_event.h"
#include "level/tutorials/power_up_tutorials.h"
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

/// Whether the player is at the board, with nothing in front of it: no preview, popup or power-up lesson. Only such
/// time counts towards a break, so that a break never lands on an announcement or a tutorial.
bool PlayIsFree() { return !StartLevelEvent::Previewing() && PopUp::Shown().empty() && !PowerUpTutorial::Running(); }

/// No stack is pouring or clearing. A break neither covers the board nor uncovers it in mid-merge.
bool BoardSettled() {
  const Ref<LevelManager> level = LevelManager::Instance();
  return !level || !level->IsLock();
}

/// Waits for `seconds` of game time spent at the board.
Routine PlayFor(float seconds) {
  float played = 0;
  while (played < seconds) {
    co_await NextFrame();
    if (PlayIsFree()) played += Time::Delta();
  }
}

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
  co_await PlayFor(Config().adBreakTime);
  if (!PlayerSeesInterstitials() || !Config().isShowAdsBreak) {
    state = Break::Spent;
    co_return;
  }
  co_await Until(BoardSettled);
  state = Break::Notice;
  co_await adsBreakNoti->Show();
  state = Break::Interstitial;
  const Callback done{this, [this] { CloseAndDone(); }};
  Service<IInterstitial>::Impl().Show("ad_break", Database::Level(), done, done);
}

void AdsManager::CloseAndDone() {
  adsBreakTimer.Stop();
  state = Break::Notice;
  adsBreakTimer = StartRoutine(Close());
}

Routine AdsManager::Close() {
  co_await Until(BoardSettled);
  co_await adsBreakNoti->Hide();
  StartCountdown();
}

}  // namespace zantrix

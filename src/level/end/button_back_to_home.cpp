#include "level/end/button_back_to_home.h"

#include "board/level_manager.h"
#include "framework/audio/vibration.h"
#include "level/end/way_out.h"
#include "level/loading/loading.h"
#include "meta/lives/heart_consumer.h"
#include "player/user_data_manager.h"

namespace zantrix {

void ButtonBackToHome::OnClick() {
  if (WayOut::Taken()) return;
  // The player may never come back from the advertisement.
  if (isSave) LevelManager::Instance()->SaveAtRest();
  Service<IVibration>::Impl().Selection();
  WayOut::AfterInterstitial("lose_backHome", this, [this] { Leave(); });
}

void ButtonBackToHome::Leave() {
  LevelManager& manager = *LevelManager::Instance();
  // Leaving a lost level takes its life here, in one save with the end of the level, rather than as the scene goes.
  UserDataManager::Instance().SaveAsOne([&] {
    if (!isSave) manager.Clear();
    manager.GetLevelRequirementManager().Dispose();
    OnBackHome.Raise();
    HeartConsumer::ConsumeHeart();
  });
  Loading::Instance()->LoadScene("Home");
}

}  // namespace zantrix

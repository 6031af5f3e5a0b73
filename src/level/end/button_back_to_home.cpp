#include "level/end/button_back_to_home.h"

#include "board/level_manager.h"
#include "framework/audio/vibration.h"
#include "level/end/way_out.h"
#include "level/loading/loading.h"

namespace zantrix {

void ButtonBackToHome::OnClick() {
  if (WayOut::Taken()) return;
  // The player may never come back from the advertisement.
  if (isSave) LevelManager::Instance()->Save();
  Service<IVibration>::Impl().Selection();
  WayOut::AfterInterstitial("lose_backHome", this, [this] { Leave(); });
}

void ButtonBackToHome::Leave() {
  LevelManager& manager = *LevelManager::Instance();
  if (!isSave) manager.Clear();
  manager.GetLevelRequirementManager().Dispose();
  OnBackHome.Raise();
  Loading::Instance()->LoadScene("Home");
}

}  // namespace zantrix

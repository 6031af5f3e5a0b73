#include "level/end/button_retry.h"

#include "board/level_manager.h"
#include "framework/popups/popup.h"
#include "level/end/way_out.h"
#include "level/end/win_lose_logger.h"
#include "meta/lives/heart_info_popup.h"
#include "meta/lives/heart_system.h"
#include "player/user_data_manager.h"

namespace zantrix {

void ButtonRetry::OnClick() {
  if (WayOut::Taken()) return;
  if (Service<IHeartSystem>::Impl().IsRemainHeart()) {
    WayOut::AfterInterstitial("retry_" + popUp->Name(), this, [this] { Retry(); });
  } else {
    PopUp::Show<HeartInfoPopup>();
  }
}

void ButtonRetry::Retry() {
  const Ref<LevelManager> manager = LevelManager::Instance();
  // The life, the end of a pending loss and of the level in progress are one save, so that a kill never charges the
  // loss again nor takes the level up again.
  UserDataManager::Instance().SaveAsOne([manager] {
    WinLoseLogger::Instance().LogLose();
    OnRetry.Raise();
    // The life is spent, so the level is over even if the game is left before the next one is in.
    manager->SetStopCheckQueue(true);
    manager->Clear();
  });
  Sequence().Append(PopUp::Hide(popUp)).Append(WayOut::LoadPlayersLevel({manager, [manager] { manager->Clear(); }}));
}

}  // namespace zantrix

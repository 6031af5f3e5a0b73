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
  // Nothing moves on the lost board while the screen is covered.
  manager->SetStopCheckQueue(true);
  // The life, the end of the pending loss and of the lost board, and the retried level as it is dealt are one save,
  // made as the screen is covered: a game killed before it still owes the loss, and one killed after it takes up the
  // level that it was dealt.
  Sequence().Append(PopUp::Hide(popUp)).Append(WayOut::LoadPlayersLevel({manager, [manager] {
                                                                           WinLoseLogger::Instance().LogLose();
                                                                           OnRetry.Raise();
                                                                           manager->Clear();
                                                                         }}));
}

}  // namespace zantrix

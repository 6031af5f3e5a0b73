/*
 * Answers a press of the button with a popup or a change to the game scene, and ignores it while a
 * change is under way.
 */
#include "level/loading/ui_level.h"

#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "level/loading/loading.h"
#include "meta/lives/heart_info_popup.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"

namespace zantrix {

void UILevel::OnClick() {
  const Ref<Loading> loading = Loading::Instance();
  if (loading->ChangingScene()) return;
  if (!Service<IHeartSystem>::Impl().IsRemainHeart() && !LevelCacheSupervisor::HasSave()) {
    PopUp::Show<HeartInfoPopup>();
    return;
  }
  // Owned by the overlay, since the button goes with its scene.
  loading->LoadScene("InGame", {loading, [] { LevelManager::Instance()->LoadLevel(Database::Level()); }});
}

}  // namespace zantrix

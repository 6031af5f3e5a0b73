/*
 * Leaves a won level by way of an interstitial, then refreshes the coins and loads the player's
 * level.
 */
#include "level/end/button_next_level.h"

#include "framework/popups/popup.h"
#include "framework/service.h"
#include "level/end/way_out.h"
#include "meta/coins/coin_manager.h"

namespace zantrix {

void ButtonNextLevel::NextLevel(Ref<Node> popUp) {
  Service<ICoinManager>::Impl().OnCoinChange();
  WayOut::LoadPlayersLevel({popUp, [popUp] { PopUp::Hide(popUp).Complete(); }});
}

void ButtonNextLevel::OnClick() {
  // Ignores further clicks once a way out has been taken.
  if (WayOut::Taken()) return;
  WayOut::AfterInterstitial("win_next_level_but", this, [this] { NextLevel(popUp); });
}

}  // namespace zantrix

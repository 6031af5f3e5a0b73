/*
 * Switches the parts of the lives counter on and off. The base class picks the state, and
 * `HideStates` clears the last one first.
 */
#include "meta/lives/heart_bar.h"

#include <string>

#include "engine/ui/text.h"

namespace zantrix {

void HeartBar::OnCreate() {
  // The end of the first countdown can bring a life, and that of the second ends unlimited lives,
  // so both redraw.
  RefreshOnExpiry(*recoveryCountdown);
  RefreshOnExpiry(*infEnergyCountdown);
  HeartDisplay::OnCreate();
}

void HeartBar::HideStates() {
  recoveryCountdown->GetNode().SetActive(false);
  infEnergyCountdown->GetNode().SetActive(false);
  for (const auto& state : {infObject, fullObject, countObject}) state->SetActive(false);
}

void HeartBar::ShowInfHeart() {
  infObject->SetActive(true);
  infEnergyCountdown->GetNode().SetActive(true);
}

void HeartBar::ShowHeartCount(int count) {
  countObject->SetActive(true);
  countHeartText->SetText(std::to_string(count));
}

}  // namespace zantrix

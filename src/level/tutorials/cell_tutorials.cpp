#include "level/tutorials/cell_tutorials.h"

#include "engine/assets/assets.h"
#include "engine/core/instantiate.h"
#include "engine/core/scenes.h"
#include "engine/device/preferences.h"
#include "engine/reflect/type_of.h"
#include "engine/tween/animator.h"
#include "engine/ui/text.h"
#include "level/power_ups/unlocks.h"
#include "level/start/start_level_event.h"

namespace zantrix {

const TutorialConfig& TutorialConfig::LoadDefault() { return Assets::Data<TutorialConfig>(path); }

const TutorialConfig::Config* TutorialConfig::Get(std::string_view key) const {
  const auto match = std::ranges::find(configs, key, &Config::key);
  return match == configs.end() ? nullptr : &*match;
}

Routine TutorialChecker::Explain() {
  const TutorialConfig& tutorials = TutorialConfig::LoadDefault();
  // The explanation would cover the level's preview as it leaves.
  co_await Until([] { return !StartLevelEvent::Previewing(); });
  co_await Seconds(tutorials.delayShowPopup);
  // One popup at a time: the power-ups announced at the level's start come first, and a popup that the player opened
  // meanwhile (a reward, an offer, the pause) is not covered by it.
  co_await Until([] {
    return !StartLevelEvent::Previewing() && !PowerUpUnlockPopUp::Busy() && PopUp::Shown().empty() &&
           !PopUp::InTransition();
  });
  Destroy();
  // A kind without an explanation counts as explained, so that it does not hold back the kinds after it.
  Preferences::SetInt(key, 1);
  const TutorialConfig::Config* config = tutorials.Get(key);
  if (!config) co_return;
  const auto popUp = PopUp::Get<ObjectiveTutorialPopup>();
  popUp->Setup(*config);
  PopUp::Show(popUp);
}

void ObjectiveTutorialPopup::Withdraw() {
  const auto popUp = Scenes::Find<ObjectiveTutorialPopup>();
  if (popUp) PopUp::Hide(popUp).Complete();
}

void ObjectiveTutorialPopup::Setup(const TutorialConfig::Config& config) {
  if (icon) icon->DestroyNow();
  icon = Instantiate(*config.iconTemplate, iconParent);
  instructionText->SetText(config.instruction);
  demoAnimator->SetClips(config.overrideClip);
}

}  // namespace zantrix

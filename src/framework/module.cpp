/*
 * Registers the framework's component classes, then leaves two pieces of work for later engine
 * moments: clearing popup state whenever a scene unloads, and reserving room for tweens before the
 * first scene. A component class that scenes should be able to use belongs in one of the lists
 * here.
 */
#include "framework/module.h"

#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_cues.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/audio/vibration.h"
#include "framework/game_view.h"
#include "framework/popups/button_hide_popup.h"
#include "framework/popups/hud.h"
#include "framework/popups/noti_popup.h"
#include "framework/popups/popup_dim.h"
#include "framework/popups/transition.h"
#include "framework/widgets/block_ui.h"
#include "framework/widgets/notification_tag.h"
#include "framework/widgets/press_feedback.h"
#include "framework/widgets/random_time_effect.h"
#include "framework/widgets/simple_slider.h"
#include "framework/widgets/tween_effect.h"
#include "framework/widgets/ui_effect_manager.h"
#include "framework/widgets/ui_look_at.h"

namespace zantrix {
namespace {

/// Room for the tweens and sequences of a busy screen, so that the first ones of a scene need not make any.
constexpr int kTweenCapacity = 300;
constexpr int kSequenceCapacity = 300;

}  // namespace

void RegisterFramework(Types& types) {
  types.Add<ServiceManager, GameView>();
  types.Add<MonoSoundPlayer, Music, HapticVibration, AudioPlay, AudioOnActive, MusicOnStart>();
  types.Add<TransitionControl, AlphaTransition, AutoScale, MoveRectTransition, ButtonHidePopUp, NotiPopUp, PopUpDim>();
  types.Add<BlockUI, BlockUIInGame, NotificationTag, SimpleSlider, UIEffectManager, UILookAt>();
  types.Add<AutoScaleTransition, AutoShrugTransition, JumpTransition, LockedFeedback>();
  types.Add<AnimationRandom, TweenRandomTime, VibrateEffect>();

  Engine::At(Moment::BeforeSplash, [] {
    // Owned by the application, so the subscription outlasts the scene being unloaded and serves
    // later ones too.
    Scenes::OnUnloaded.Subscribe(Owner::App(), [](const std::string& /*scene*/) {
      PopUp::Clear();
      // The canvas stack is global and would otherwise carry the old scene's entries into the next
      // one, where they could raise the layers of new popups.
      HUD::Clear();
    });
  });
  // Runs ahead of the first scene so that its opening tweens already find the room.
  Engine::At(Moment::BeforeFirstScene, [] { tween::SetCapacity(kTweenCapacity, kSequenceCapacity); });
}

}  // namespace zantrix

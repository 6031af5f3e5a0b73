/*
 * Makes the level-end components and effect nodes known to the type registry, and hooks the work
 * that must be in place before the first scene: the logger's creation and the reopening of the way
 * out.
 */
#include "level/end/module.h"

#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/end/button_back_to_home.h"
#include "level/end/button_next_level.h"
#include "level/end/button_retry.h"
#include "level/end/effect_nodes.h"
#include "level/end/result_popups.h"
#include "level/end/revive_buttons.h"
#include "level/end/revive_controller.h"
#include "level/end/way_out.h"
#include "level/end/win_coin_reward.h"
#include "level/end/win_lose_logger.h"
#include "level/end/win_lose_manager.h"
#include "meta/rewards/presenter.h"

namespace zantrix {

void RegisterLevelEnd(Types& types) {
  types.Add<WinLoseManager, WinPopUp, ResultScore, WinCoinReward, LosePopUp>();
  types.Add<ButtonNextLevel, ButtonRetry, ButtonBackToHome>();
  types.Add<ReviveController, ReviveBomb, ButtonRevive, ButtonReviveWithCoin>();
  types.Add<EffectChain, SequenceNode, JoinNode, HideUIEffect, HideSpawnerEntity, DestroyAllTiles, RotateBoard,
            CameraResize, InstantiateWorldObject, InstantiateUIObject, DelayShowWinPopup, ShowCoinWinEffect,
            ShowRewardPiggyBankEffect>();
  types.Add<FaceCamera, LocalRotate>();

  Engine::At(Moment::BeforeFirstScene, [] {
    // The logger times a level from its start, so it must be there before the first.
    WinLoseLogger::Instance();
    // A way out taken at the end of one level stays taken until it is reopened. Without this,
    // callbacks made on the next level would find the choice gone and do nothing. Reopening also
    // voids callbacks left over from the level before.
    MessageBus::Subscribe<LevelSignal>(Owner::App(), [](const LevelSignal&) { WayOut::Reopen(); });
  });
}

}  // namespace zantrix

#include "drive/state.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/level_manager.h"
#include "drive/board.h"
#include "engine/core/scenes.h"
#include "engine/reflect/json.h"
#include "engine/tween/tweens.h"
#include "framework/popups/popup.h"
#include "framework/prelude.h"
#include "framework/widgets/block_ui.h"
#include "level/end/revive_controller.h"
#include "level/loading/loading.h"
#include "level/score/canvas_in_game.h"
#include "level/start/start_level_event.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_list_board.h"
#include "meta/daily_tasks/task_popups.h"
#include "meta/home/navigator.h"
#include "meta/rewards/flying_pieces.h"
#include "meta/rewards/gift_package_display.h"
#include "meta/rewards/reward_effect_layer.h"
#include "player/user_data_manager.h"
#include "sandbox/sandbox_store.h"

namespace zantrix {
namespace {

bool CoinsInFlight() {
  const auto layer = RewardEffectLayer::Instance();
  // Those at rest lie further down, in their pool.
  return layer && std::ranges::any_of(layer->GetNode().GetAllInChildren<CoinEffect>(Search::All),
                                      [&](const auto& coin) { return coin->GetNode().Parent() == &layer->GetNode(); });
}

/// From a win until its rewards have landed.
bool Celebrating() {
  const auto level = LevelManager::Instance();
  return level && level->StopCheckQueue() && (BlockUI::Instance()->GetNode().ActiveSelf() || CoinsInFlight());
}

/// A popup that brings its contents in after its transition, and until then has nothing to tap.
bool Revealing() {
  const auto reward = Scenes::Find<GiftPackageDisplay>();
  const auto tutorial = Scenes::Find<DailyTaskTutorialPopup>();
  return (reward && reward->Revealing()) || (tutorial && tutorial->Revealing());
}

/// Stars fly to the daily tasks' bar, which fills and then opens the chests that they reach.
bool CollectingStars() {
  const auto board = Scenes::Find<TaskListBoard>();
  const auto bar = DailyTaskStarManager::Instance();
  return (board && board->Collecting()) || (bar && bar->Filling());
}

/// The level's interface makes way for a power-up's banner, or comes back after it.
bool Sliding() {
  const auto canvas = CanvasInGame::Instance();
  return canvas && canvas->Sliding();
}

bool Reviving() { return ReviveController::Instance() && tween::IsTweening(ReviveController::Instance()); }

}  // namespace

std::string_view Activity() {
  if (Scenes::Loading()) return "a scene change";
  if (Loading::Busy()) return "the loading overlay";
  if (Navigator::Switching()) return "a change of tab";
  if (StartLevelEvent::Previewing()) return "the level preview";
  if (Celebrating()) return "the celebration of a win";
  if (Reviving()) return "a revive";
  if (PopUp::InTransition()) return "a popup transition";
  if (Revealing()) return "a popup's reveal";
  if (CollectingStars()) return "the collection of the daily tasks' stars";
  if (Sliding()) return "the level's interface sliding";
  return BoardActivity();
}

Json DescribeState() {
  Json state;
  state["scene"] = Scenes::Current();
  state["popups"] = PopUp::ShownNames();
  state["faults"] = Faults::Count();
  state["nodes"] = Scenes::NodeCount();
  state["tweens"] = tween::LiveCount();
  state["record"] = ToJson(UserDataManager::Instance().Record());
  state["level"] = DescribeLevel();
  Json unfinished = Json::array();
  for (const platform::Transaction& payment : SandboxStore::Unfinished()) unfinished.push_back(payment.productId);
  state["unfinishedPayments"] = std::move(unfinished);
  return state;
}

}  // namespace zantrix

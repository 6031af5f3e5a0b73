#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "drive/board.h"
#include "engine/core/scenes.h"
#include "engine/reflect/json.h"
#include "engine/tween/tweens.h"
#include "framework/popups/popup.h"
#include "framework/prelude.h"
#include "level/loading/loading.h"
#include "meta/home/navigator.h"
#include "player/user_data_manager.h"

namespace zantrix {

std::string_view Activity() {
  if (Scenes::Loading()) return "a scene change";
  if (Loading::Busy()) return "the loading overlay";
  if (Navigator::Switching()) return "a change of tab";
  if (PopUp::InTransition()) return "a popup transition";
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
  return state;
}

}  // namespace zantrix

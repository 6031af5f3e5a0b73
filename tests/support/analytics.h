#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"

namespace zantrix {

/// The unsent analytics logs of one event name, such as "v_sdk_level_data", oldest first.
///
/// A flush holds the logs while it fails to send them, so this ends the run's workers and HTTP for good.
std::vector<engine::Json> Logs(std::string_view event);

}  // namespace zantrix

#pragma once

#include <string_view>

namespace zantrix {

// The analytics of what the player gains and spends, at the present level. A failure to log never reaches the caller.

void LogResourceGained(std::string_view where, std::string_view itemId, std::string_view currency, int amount);
void LogResourceSpent(std::string_view where, std::string_view itemId, std::string_view currency, int amount);

}  // namespace zantrix

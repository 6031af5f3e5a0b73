#pragma once

#include <string_view>

#include "engine/reflect/type_of.h"

namespace zantrix {

/// What keeps the game from being settled; empty when nothing does.
std::string_view Activity();

/// The answer to the `state` command.
engine::Json DescribeState();

}  // namespace zantrix

#pragma once

#include <string_view>

#include "drive/driver.h"
#include "engine/reflect/type_of.h"

namespace zantrix {

/// Runs one line of the command language and returns its answer, `{"ok": true, ...}` or `{"ok": false, "error": ...}`.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace zantrix

#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace engine {

/// Sets a flag, number, enum or text from its written form, the same in every locale. Throws `DataError`.
void ReadScalar(const Type& type, void* value, std::string_view text);

}  // namespace engine

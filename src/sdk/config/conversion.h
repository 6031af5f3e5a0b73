#pragma once

#include <optional>
#include <string>

#include "engine/reflect/type_of.h"

namespace varnok {

/// Stores a received value in a field that is a flag, a number or a text, whichever of these the value is. When it
/// does not convert, the field stays as it was. No locale has a say.
void AssignConverted(const engine::Type& type, void* field, const engine::Json& value);

/// A received value as a text field takes it: "b", "2.5", "True". Empty for a list or an object.
std::optional<std::string> ConfigText(const engine::Json& value);

}  // namespace varnok

#pragma once

#include <string>
#include <string_view>

#include "engine/assets/document.h"

namespace engine {

inline constexpr std::string_view kAddressPrefix = "Assets/Zantrix/";

// The full form of an address that may be short.
std::string TemplateAddress(std::string_view address);
std::string SceneAddress(std::string_view address);
std::string DataAddress(std::string_view address);

bool AssetExists(std::string_view fullAddress);
Document ReadDocument(std::string_view fullAddress);

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "framework/prelude.h"

namespace zantrix::levels {

/// A file of the checkout that the program was built in.
std::filesystem::path ProjectFile(std::string_view path);
std::filesystem::path LevelFile(int number);

// Both throw when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view contents);

/// A data file that lies beside the tool's sources.
template <class T>
T ReadToolData(std::string_view name) {
  return Assets::ParseData<T>(ReadFile(ProjectFile("tools/levels") / name));
}

}  // namespace zantrix::levels

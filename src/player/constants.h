#pragma once

#include <string_view>

namespace zantrix {

/// Facts of this build.
struct BuildConstant {
  /// The highest built-in level.
  static constexpr int MAX_LEVEL = 400;
  /// The version of the built-in level set.
  static constexpr int versionOfLevel = 20;
  static constexpr int BUNDLE_VER_INT = 28;
};

/// The folders of the levels that the server sends, inside the data folder.
struct Constant {
  static constexpr std::string_view FOLDER_SERVER_LEVEL = "server_levels";
  static constexpr std::string_view FOLDER_AB_TESTING_LEVEL = "ab_levels";
};

}  // namespace zantrix

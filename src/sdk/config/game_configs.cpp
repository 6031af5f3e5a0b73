#include "sdk/config/game_configs.h"

#include <algorithm>

#include <boost/algorithm/string/split.hpp>

namespace zantrix {
namespace {

/// What stands in for the id of a device that has none.
constexpr std::string_view kMissingId = "null_ID";

}  // namespace

std::vector<std::string> InGameDebugConfig::WhiteList() const {
  std::vector<std::string> ids;
  boost::split(ids, whiteList, [](char character) { return character == ','; });
  return ids;
}

bool InGameDebugConfig::IsShowDebug(std::string_view deviceId) const {
  return !deviceId.empty() && deviceId != kMissingId && std::ranges::count(WhiteList(), deviceId) > 0;
}

}  // namespace zantrix

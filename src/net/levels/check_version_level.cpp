/*
 * Tells the server which levels the device has. Check waits for the login, settles the stored
 * versions and sends them; once the SDK is ready it sends a second message for the AB levels. A
 * newer game version resets the level version to the built-in one and deletes the downloaded
 * files. The versions are kept in Preferences, and the number of downloaded levels is simply the
 * number of files in their folder.
 */
#include "net/levels/check_version_level.h"

#include <charconv>

#include "board/sources/level_sources.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "net/levels/level_messages.h"
#include "platform/files.h"
#include "player/constants.h"
#include "player/user_data_manager.h"
#include "sdk/config/game_configs.h"
#include "sdk/core/varnok_main.h"

namespace zantrix {
namespace {

namespace fs = std::filesystem;

/// Two to four numbers with dots between them. As vectors they compare as versions do.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
  std::vector<unsigned> parts;
  const char* const end = text.data() + text.size();
  // The loop's step skips the dot. Text such as "1.2." then leaves nothing to read, so from_chars
  // fails and the whole text is rejected.
  for (const char* at = text.data();; ++at) {
    const auto result = std::from_chars(at, end, parts.emplace_back());
    at = result.ptr;
    if (result.ec != std::errc() || (at != end && *at != '.')) return std::nullopt;
    if (at == end) break;
  }
  return parts.size() >= 2 && parts.size() <= 4 ? std::optional(parts) : std::nullopt;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error overloads report instead of throwing; a missing folder yields the end iterator at
  // once, and the list stays empty.
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  if (error == std::errc::no_such_file_or_directory) {
    Log::Warning("Folder does not exist.");
  } else if (error) {
    Log::Error("Error getting item count: {}", error.message());
  }
  return files;
}

void StartFromBuiltInLevels() {
  Preferences::SetString(CheckVersionLevel::kLastVersionKey, Device::AppVersion());
  Preferences::SetInt(CheckVersionLevel::kLevelVersionKey, BuildConstant::versionOfLevel);
  UserDataManager& player = UserDataManager::Instance();
  player.SetOriginalVersionOfLevel(BuildConstant::versionOfLevel);
  player.SetLastVersionOfLevel(BuildConstant::versionOfLevel);
  player.SaveDataToLocalLocalAndServer(true);
}

}  // namespace

Routine CheckVersionLevel::Check() {
  co_await Until([] { return UserDataManager::Instance().LoginSuccess(); });
  CheckVersion();
  co_await Until([] { return varnok::VarnokMain::InitComplete(); });
  CheckAbLevel();
}

void CheckVersionLevel::CheckVersion() {
  const auto current = ParseVersion(Device::AppVersion());
  // On a first run the current version stands in, so that the missing key can be handled below.
  const auto last = ParseVersion(Preferences::GetString(kLastVersionKey, Device::AppVersion()));
  if (!current || !last) return Log::Warning("Levels are not checked: the game's version is not a version number.");

  if (!Preferences::Has(kLastVersionKey)) {
    StartFromBuiltInLevels();
  } else if (*current > *last) {
    // Compared as numbers, 1.10.0 is above 1.9.0, which a comparison of the texts would get wrong.
    StartFromBuiltInLevels();
    ClearLevelData();
  } else if (Preferences::GetInt(kLevelVersionKey) < BuildConstant::versionOfLevel) {
    Preferences::SetInt(kLevelVersionKey, BuildConstant::versionOfLevel);
  }

  CsCheckLevel check;
  // By now at least the built-in version, since the branches above set it to that or found it no
  // lower.
  check.last_version = Preferences::GetInt(kLevelVersionKey);
  check.original_version = BuildConstant::versionOfLevel;
  check.app_version = Device::AppVersion();
  check.max_level_of_client = BuildConstant::MAX_LEVEL;
  // Counted after ClearLevelData, so files removed by an update are not included.
  check.max_level_get_from_server = GetMaxLevelsFromServer();
  check.Send();
}

void CheckVersionLevel::CheckAbLevel() {
  CSCheckABLevel check;
  check.md5_text_levels = Preferences::GetString(kAbDigestKey);
  check.ab_levels_value = VarnokConfig::Instance<LevelConfig>().AB_LEVELS_VALUE;
  check.app_version = Device::AppVersion();
  check.Send();
}

void CheckVersionLevel::ClearLevelData() {
  std::error_code error;
  if (!fs::exists(ServerLevelFiles::Folder(), error)) return Log::Warning("Folder does not exist.");
  // The list is complete before the first removal, so the folder does not change while it is
  // walked. The first failure ends the loop and leaves the remaining files.
  for (const fs::path& file : FilesIn(ServerLevelFiles::Folder())) {
    if (!platform::Files::Remove(file)) return Log::Warning("Error deleting files: {}", file.string());
    Log::Info("File deleted: {}", file.string());
  }
  Log::Info("All files deleted in folder: {}", ServerLevelFiles::Folder().string());
}

int CheckVersionLevel::GetMaxLevelsFromServer() { return static_cast<int>(FilesIn(ServerLevelFiles::Folder()).size()); }

}  // namespace zantrix

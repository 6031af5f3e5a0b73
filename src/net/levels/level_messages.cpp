#include "net/levels/level_messages.h"

#include "board/sources/level_sources.h"
#include "engine/device/preferences.h"
#include "net/levels/check_version_level.h"
#include "platform/files.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

using platform::Files;

/// Writes as many as it can, and returns whether that was all of them.
bool WriteLevels(const std::filesystem::path& folder, const std::vector<LevelItem>& items) {
  bool allWritten = true;
  for (const LevelItem& item : items) {
    const std::filesystem::path file = folder / ServerLevelFiles::Name(item.level);
    if (Files::Replace(file, item.levelData, Files::Flush::Later)) {
      Log::Info("Data saved successfully.");
    } else {
      Log::Warning("Error saving data: {}", file.string());
      allWritten = false;
    }
  }
  return allWritten;
}

bool DeleteFolder(const std::filesystem::path& folder) {
  const bool deleted = Files::Remove(folder);
  deleted ? Log::Info("Deleted folder: {}", folder.string())
          : Log::Warning("Error deleting files: {}", folder.string());
  return deleted;
}

}  // namespace

void CsLevelError::Report(int level) {
  CsLevelError error;
  error.last_version = Preferences::GetInt(CheckVersionLevel::kLevelVersionKey);
  error.level = level;
  error.Send();
}

// What is held is noted only once it is all on disk, so that after a failure the server sends it again.

void ScUpdateLevels::OnData() {
  if (!levels_data || last_version < Preferences::GetInt(CheckVersionLevel::kLevelVersionKey)) return;
  if (!WriteLevels(ServerLevelFiles::Folder(), *levels_data)) return;
  Preferences::SetInt(CheckVersionLevel::kLevelVersionKey, last_version);
  UserDataManager::Instance().SetLastVersionOfLevel(last_version);
}

void SCUpdateABLevels::OnData() {
  const auto folder = ServerLevelFiles::AbFolder(ab_levels_value);
  if (!folder) throw DataError("the A-B value is not the name of a folder");
  const bool cleared = !delete_all_old_txts || DeleteFolder(*folder);
  if (WriteLevels(*folder, levels_data) && cleared)
    Preferences::SetString(CheckVersionLevel::kAbDigestKey, md5_text_levels);
}

}  // namespace zantrix

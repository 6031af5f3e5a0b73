/*
 * Turns a level number into a `Level`, from built-in assets or from text files in the data folder.
 * The server cache loader tries the A-B folder, then the server folder, then the built-in asset,
 * so a file that is missing or fails to decode only moves the search on. `ServerLevelFiles` holds
 * the paths and the text format for reading and writing alike, so a change to either has to keep
 * both directions matched.
 */
#include "board/sources/level_sources.h"

#include "board/data/level_file.h"
#include "board/data/validation.h"
#include "engine/device/data_folder.h"
#include "engine/reflect/binary.h"
#include "net/levels/level_messages.h"
#include "platform/base64.h"
#include "platform/files.h"
#include "player/constants.h"
#include "sdk/config/game_configs.h"

namespace zantrix {
namespace {

std::shared_ptr<Level> LoadAsset(std::string_view folder, int level) {
  // Numbers below 1 read level 1, so 0 and -5 both open "level 1.asset".
  return ReadLevelFile(fmt::format("Assets/Zantrix/Data/{}/level {}.asset", folder, std::max(level, 1)));
}

/// Null when the folder has no usable file for the level.
std::shared_ptr<Level> TryLoad(const std::filesystem::path& folder, int level) {
  const std::filesystem::path file = folder / ServerLevelFiles::Name(level);
  // A missing file is an ordinary case and gives null without a log entry or a report; the `error`
  // overload keeps a failed lookup from throwing.
  if (std::error_code error; !std::filesystem::exists(file, error)) return nullptr;
  const auto passOver = [&](std::string_view why) {
    Log::Error("{} is passed over: {}", file.string(), why);
    CsLevelError::Report(level);
    return nullptr;
  };
  const std::optional<std::string> text = platform::Files::Read(file);
  if (!text) return passOver("it cannot be read");
  // Only `DataError` moves the search on to the next source; any other exception reaches the
  // caller of `Load`.
  try {
    return ServerLevelFiles::Decode(*text);
  } catch (const DataError& error) {
    return passOver(error.what());
  }
}

}  // namespace

std::unique_ptr<ILevelAsset> ILevelAsset::MakeDefault() { return std::make_unique<LoadLevelAssetFromAddress>(); }

std::shared_ptr<Level> LoadLevelAssetFromAddress::Load(int level) {
  return LoadAsset("Level", std::min(level, BuildConstant::MAX_LEVEL));
}

std::shared_ptr<Level> LoadLevelFromServerCache::Load(int level) {
  // Raised before the search, so that the file names, the reports and the built-in fallback all
  // use the same number.
  level = std::max(level, 1);
  if (auto found = TryLoadAbLevel(level)) return found;
  if (auto found = TryLoadServerLevel(level)) return found;
  return loadLevelFromAddress.Load(level);
}

std::shared_ptr<Level> LoadLevelFromServerCache::TryLoadAbLevel(int level) {
  const auto folder = ServerLevelFiles::AbFolder(VarnokConfig::Instance<LevelConfig>().AB_LEVELS_VALUE);
  return folder ? TryLoad(*folder, level) : nullptr;
}

std::shared_ptr<Level> LoadLevelFromServerCache::TryLoadServerLevel(int level) {
  return TryLoad(ServerLevelFiles::Folder(), level);
}

std::shared_ptr<Level> LoadLevelAssetForTesting::Load(int level) { return LoadAsset("Level", level); }

std::shared_ptr<Level> LoadLevelForRecording::Load(int level) { return LoadAsset("RecordingLevel", level); }

std::filesystem::path ServerLevelFiles::Folder() { return DataFolder::Path() / Constant::FOLDER_SERVER_LEVEL; }

std::optional<std::filesystem::path> ServerLevelFiles::AbFolder(std::string_view abValue) {
  // The value becomes part of a path, so one that fails this test yields no folder and
  // `TryLoadAbLevel` skips the disk.
  if (!platform::Files::IsPathComponent(abValue)) return std::nullopt;
  return DataFolder::Path() / Constant::FOLDER_AB_TESTING_LEVEL / abValue;
}

std::string ServerLevelFiles::Name(int level) { return fmt::format("level {}.txt", level); }

std::shared_ptr<Level> ServerLevelFiles::Decode(std::string_view text) {
  const auto bytes = platform::Base64::Decode(text);
  if (!bytes) throw DataError("the level is not Base64");
  auto level = Level::FromServer(FromBinary<Level::Server>(*bytes));
  RequirePlayable(*level);
  return level;
}

std::string ServerLevelFiles::Encode(const Level& level) {
  Level::Server server = level.ToServer();
  // The level's name is written as the id, in place of whatever `ToServer` put there.
  server.Id = level.name;
  return platform::Base64::Encode(ToBinary(server));
}

}  // namespace zantrix

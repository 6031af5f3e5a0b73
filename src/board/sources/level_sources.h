#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "board/data/level.h"
#include "framework/prelude.h"
#include "framework/service.h"

namespace zantrix {

/// Where the levels come from.
class ILevelAsset {
 public:
  static std::unique_ptr<ILevelAsset> MakeDefault();
  virtual ~ILevelAsset() = default;
  /// A level that can be played, read anew; throws when there is none of that number.
  virtual std::shared_ptr<Level> Load(int level) = 0;
};

/// The built-in levels. Beyond the last of them, the last is played again.
class LoadLevelAssetFromAddress : public ILevelAsset {
 public:
  std::shared_ptr<Level> Load(int level) override;
};

/// The level of the player's A-B group, else the one that the server sent, else the built-in one. A file that does not
/// read is reported to the server and passed over.
class LoadLevelFromServerCache : public Component, public IService<ILevelAsset> {
 public:
  std::shared_ptr<Level> Load(int level) override;

  /// Both give null when there is no usable file.
  static std::shared_ptr<Level> TryLoadAbLevel(int level);
  static std::shared_ptr<Level> TryLoadServerLevel(int level);

 private:
  LoadLevelAssetFromAddress loadLevelFromAddress;

  FIELDS(LoadLevelFromServerCache, (Component))
};

/// The built-in levels without their upper limit, for trying out new ones.
class LoadLevelAssetForTesting : public Component, public IService<ILevelAsset> {
 public:
  std::shared_ptr<Level> Load(int level) override;

  FIELDS(LoadLevelAssetForTesting, (Component))
};

class LoadLevelAssetForTesting2 : public LoadLevelAssetForTesting {
  FIELDS(LoadLevelAssetForTesting2, (LoadLevelAssetForTesting))
};

/// The levels that are made for recording videos of the game.
class LoadLevelForRecording : public Component, public IService<ILevelAsset> {
 public:
  std::shared_ptr<Level> Load(int level) override;

  FIELDS(LoadLevelForRecording, (Component))
};

/// The files of the levels that the server sends, for their reader and their writer.
struct ServerLevelFiles {
  static std::filesystem::path Folder();
  /// Empty for a value that is not the name of a folder.
  static std::optional<std::filesystem::path> AbFolder(std::string_view abValue);
  static std::string Name(int level);

  /// A level from a file's text: Base64 of the binary form. Throws `DataError` unless it reads and can be played.
  static std::shared_ptr<Level> Decode(std::string_view text);
  static std::string Encode(const Level& level);
};

}  // namespace zantrix

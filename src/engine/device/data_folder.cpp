#include "engine/device/data_folder.h"

#include <cstdlib>
#include <optional>

#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "zantrix";

/// The XDG convention has a relative path ignored.
std::optional<fs::path> FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

struct ChosenFolder {
  ChosenFolder() {
    const fs::path& given = Global<Launch>().dataFolder;
    path = fs::absolute(given.empty() ? DataFolder::Default() : given);
    // Whoever first writes there reports a folder that cannot be made.
    platform::MakePrivateFolder(path);
  }

  fs::path path;
};

}  // namespace

const fs::path& DataFolder::Path() { return Global<ChosenFolder>().path; }

fs::path DataFolder::Default() {
  if (const auto data = FolderIn("XDG_DATA_HOME")) return *data / kFolderName;
  return FolderIn("HOME").value_or(".") / ".local" / "share" / kFolderName;
}

}  // namespace engine

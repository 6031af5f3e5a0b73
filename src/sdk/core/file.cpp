#include "sdk/core/file.h"

#include "engine/device/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"

namespace varnok {

using platform::Files;

const std::filesystem::path& VFile::PersistentDataPath() { return engine::DataFolder::Path(); }

void VFile::Save(std::string_view data, Files::Flush flush) const { Files::Replace(GetFilePath(), data, flush); }

void VFile::Append(std::string_view data) const { Save(Load().value_or("").append(data)); }

std::optional<std::string> VFile::Load() const { return Files::Read(GetFilePath()); }

void VFile::Delete() const { Files::Remove(GetFilePath()); }

std::filesystem::path VFile::GetFilePath() const {
  return PersistentDataPath() / "data" / (fileName.ends_with(".txt") ? fileName : fileName + ".txt");
}

void VFile::LogDamage(std::string_view outcome) const {
  platform::Log::Error("{} is damaged: {}", GetFilePath().string(), outcome);
}

}  // namespace varnok

/*
 * Locates files from the asset root and reads or writes them whole, turning a failed read or write
 * into an exception that names the file.
 */
#include "levels/project_files.h"

#include <fstream>

#include "platform/files.h"

namespace zantrix::levels {

std::filesystem::path ProjectFile(std::string_view path) { return Assets::Root().parent_path() / path; }

std::filesystem::path LevelFile(int number) { return Assets::File(fmt::format("Data/Level/level {}.asset", number)); }

std::string ReadFile(const std::filesystem::path& file) {
  std::optional<std::string> contents = platform::Files::Read(file);
  if (!contents) throw std::runtime_error(fmt::format("cannot read \"{}\"", file.string()));
  return std::move(*contents);
}

void WriteFile(const std::filesystem::path& file, std::string_view contents) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings a failed write to light while it can still throw; the stream's destructor
  // would swallow it.
  if (!(stream << contents << std::flush)) throw std::runtime_error(fmt::format("cannot write \"{}\"", file.string()));
}

}  // namespace zantrix::levels

/*
 * Expands short asset addresses to full ones, checks that a file exists and reads it as a
 * Document. An address that already has the prefix passes through Expand unchanged, so expanding
 * twice does no harm.
 */
#include "engine/assets/address.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace engine {
namespace {

std::string Expand(std::string_view address, std::string_view folder, std::string_view extension) {
  if (address.starts_with(kAddressPrefix)) return std::string(address);
  return fmt::format("{}{}/{}.{}", kAddressPrefix, folder, address, extension);
}

}  // namespace

std::string TemplateAddress(std::string_view address) { return Expand(address, "Templates", "template"); }

std::string SceneAddress(std::string_view address) { return Expand(address, "Scenes", "scene"); }

std::string DataAddress(std::string_view address) { return Expand(address, "Data", "asset"); }

bool AssetExists(std::string_view fullAddress) {
  std::error_code unreadable;
  return std::filesystem::is_regular_file(Assets::File(fullAddress), unreadable);
}

Document ReadDocument(std::string_view fullAddress) {
  const std::filesystem::path file = Assets::File(fullAddress);
  // Errors cite the path from the root's parent down, so it starts with the folder "assets"
  // wherever the program lies.
  return Document::Read(file, file.lexically_relative(Assets::Root().parent_path()));
}

}  // namespace engine

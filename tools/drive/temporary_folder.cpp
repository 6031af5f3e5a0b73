/*
 * Makes a folder through `mkdtemp`, which fills in the X's of the pattern in place, so the path is
 * read from it afterwards.
 */
#include "drive/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace zantrix {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zantrix-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace zantrix

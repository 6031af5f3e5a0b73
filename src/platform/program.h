#pragma once

#include <filesystem>

namespace platform {

/// The folder that holds the running program, whatever the working folder is.
inline std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace platform

#pragma once

#include <filesystem>

namespace zantrix {

/// Draws the frame to a PNG file. Throws `DriveError` when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace zantrix

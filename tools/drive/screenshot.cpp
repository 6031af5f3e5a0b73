/*
 * Encodes the rendered frame in memory before it opens the file, and flushes before the check so
 * that a late write error is thrown too.
 */
#include "drive/screenshot.h"

#include <fstream>

#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "platform/image_encoder.h"

namespace zantrix {

void SaveScreenshot(const std::filesystem::path& file) {
  const std::string png = platform::EncodePng(Renderer::Screenshot());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << png << std::flush)) throw DriveError(fmt::format("cannot write \"{}\"", file.string()));
}

}  // namespace zantrix

#pragma once

#include <string>

namespace platform {

struct Bitmap;

/// The bytes of a picture file. They throw `std::runtime_error` when the picture cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);
/// `quality` runs from 0 to 100. Transparency is dropped.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace platform

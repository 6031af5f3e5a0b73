#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/atlas.h"

namespace engine {

/// What the copies of a `Sprite` share: the picture, and the versions of it that are in the atlas.
///
/// Resolutions are powers of two, and smaller ones are scaled down from the largest so far. So an SVG is rasterised
/// about once, however its sprite is scaled.
class SpriteSource {
 public:
  struct Request {
    /// The longer side, in pixels, as it is drawn now and as it is expected to be drawn.
    float pixels = 0;
    float restingPixels = 0;
    float grayscale = 0;
    float blur = 0;
  };

  SpriteSource(std::string name, std::filesystem::path svgFile);
  explicit SpriteSource(platform::Bitmap picture);

  const std::string& Name() const { return name; }
  Vec2 Size();
  AtlasRegion Resolve(const Request& request);

 private:
  struct Look {
    int resolution = 0;
    int graySteps = 0;
    int blurRadius = 0;

    bool operator==(const Look&) const = default;
  };
  struct Version {
    Look look;
    Atlas::Entry entry;
  };

  void Load();
  void Rasterise(int resolution);
  platform::Bitmap Render(const Look& look) const;

  std::string name;
  std::filesystem::path svgFile;
  /// Empty for a picture that is not drawn from an SVG.
  std::string svg;
  std::optional<Vec2> size;
  /// Premultiplied.
  platform::Bitmap largest;
  int largestResolution = 0;
  std::vector<Version> versions;
};

}  // namespace engine

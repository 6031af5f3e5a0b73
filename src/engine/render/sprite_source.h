#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"

namespace engine {

class SpriteSource;

/// The pictures that a frame needs rasterised, noted while it is painted and then rasterised together on several
/// threads, so that a popup full of new art costs the longest of its pictures rather than their sum.
class RasterBatch {
 public:
  void Note(SpriteSource& source, int resolution);
  bool Empty() const { return jobs.empty(); }
  /// Rasterises what was noted and hands each picture to its source. Afterwards the frame is to be painted again.
  void Run();

 private:
  struct Job {
    SpriteSource* source = nullptr;
    int resolution = 0;
    platform::Bitmap picture;
    std::string error;
  };

  std::vector<Job> jobs;
};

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
    /// When set, a picture that would have to be rasterised is noted there instead, and the answer is empty.
    RasterBatch* batch = nullptr;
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

  friend class RasterBatch;

  void Load();
  /// Premultiplied. On any thread.
  static platform::Bitmap Rasterised(std::string_view svg, int resolution);
  void Take(platform::Bitmap picture, int resolution);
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

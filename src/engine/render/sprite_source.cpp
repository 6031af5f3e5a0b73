#include "engine/render/sprite_source.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/render/bitmap_filters.h"
#include "platform/files.h"

namespace engine {
namespace {

using platform::Bitmap;

constexpr float kSmallestResolution = 16;
/// A picture may be stretched this much before the next resolution is used, so that an overshoot needs no other.
constexpr float kStretch = 1.1f;
/// Up to this resolution pixels are cheap, and a surplus keeps an icon crisp between whole pixels.
constexpr float kIconResolution = 128;
constexpr float kIconSurplus = 1.2f;
/// No more than this is rasterised ahead of need.
constexpr float kLargestGuess = 512;
/// What is blown up further than this is a glow or a passing zoom, on which detail is wasted and costs whole frames.
constexpr float kMostPixelsPerOwnUnit = 4;
constexpr float kGraySteps = 4;
/// How many threads rasterise a frame's new pictures, the main thread among them.
constexpr std::size_t kRasterThreads = 4;
/// The radius of the full blur, as a part of the longer side.
constexpr float kFullBlur = 1.0f / 48;

int ResolutionFor(float pixels) {
  const float wanted = std::max(pixels / kStretch, std::min(pixels * kIconSurplus, kIconResolution));
  const float needed = std::clamp(wanted, kSmallestResolution, static_cast<float>(Atlas::kPageSize));
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed)));
}

int LongerSide(const Bitmap& bitmap) { return std::max(bitmap.width, bitmap.height); }

int Steps(float strength, float steps) {
  return static_cast<int>(std::round(std::clamp(strength, 0.0f, 1.0f) * steps));
}

}  // namespace

SpriteSource::SpriteSource(std::string name, std::filesystem::path svgFile)
    : name(std::move(name)), svgFile(std::move(svgFile)) {}

SpriteSource::SpriteSource(Bitmap picture) : size(Vec2(picture.width, picture.height)), largest(std::move(picture)) {
  Premultiply(largest);
  while (LongerSide(largest) > Atlas::kLargestPicture) largest = Halved(largest);
}

Vec2 SpriteSource::Size() {
  if (!size) Load();
  return *size;
}

void SpriteSource::Load() {
  svg = platform::Files::Read(svgFile).value_or("");
  size = platform::SvgSize(svg);
  if (size) return;
  Faults::Report(svgFile.string() + ": not an SVG picture with a view box");
  svg.clear();
  size = Vec2(1);
  largest = Bitmap::Blank(1, 1);
}

AtlasRegion SpriteSource::Resolve(const Request& request) {
  const float density = std::max(1.0f, Screen::PixelsPerUnit());
  const float finest = std::min(std::max(Size().x, Size().y) * kMostPixelsPerOwnUnit * density,
                                Screen::kDesignWidth * Screen::PixelsPerUnit());
  const int resolution = ResolutionFor(std::min(request.pixels, finest));
  const Look look{resolution, Steps(request.grayscale, kGraySteps),
                  Steps(request.blur, static_cast<float>(resolution) * kFullBlur)};
  auto version = std::ranges::find(versions, look, &Version::look);
  if (version == versions.end()) version = versions.insert(version, {look});
  if (!version->entry.Valid()) {
    if (!svg.empty() && largestResolution < resolution) {
      const int ahead = std::max(resolution, ResolutionFor(std::min(request.restingPixels, kLargestGuess)));
      if (request.batch) {
        request.batch->Note(*this, ahead);
        return {};
      }
      Take(Rasterised(svg, ahead), ahead);
    }
    version->entry = Global<Atlas>().Add(Render(look));
  }
  return version->entry.region;
}

Bitmap SpriteSource::Rasterised(std::string_view svg, int resolution) {
  Bitmap picture =
      platform::RasteriseSvg(svg, std::min(resolution, Atlas::kLargestPicture)).value_or(Bitmap::Blank(1, 1));
  Premultiply(picture);
  return picture;
}

void SpriteSource::Take(Bitmap picture, int resolution) {
  if (resolution <= largestResolution) return;
  largest = std::move(picture);
  largestResolution = resolution;
}

void RasterBatch::Note(SpriteSource& source, int resolution) {
  const auto job = std::ranges::find(jobs, &source, &Job::source);
  if (job == jobs.end()) {
    jobs.push_back({&source, resolution});
  } else {
    job->resolution = std::max(job->resolution, resolution);
  }
}

void RasterBatch::Run() {
  if (jobs.empty()) return;
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index; (index = next++) < jobs.size();) {
      Job& job = jobs[index];
      // What escapes a helper thread ends the process, so a picture that fails is reported on the main thread.
      try {
        job.picture = SpriteSource::Rasterised(job.source->svg, job.resolution);
      } catch (const std::exception& error) {
        job.error = error.what();
      }
    }
  };
  {
    const std::size_t helpers = std::min(jobs.size(), kRasterThreads) - 1;
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
  }
  for (Job& job : std::exchange(jobs, {})) {
    if (!job.error.empty()) Faults::Report(job.source->svgFile.string() + ": " + job.error);
    job.source->Take(job.error.empty() ? std::move(job.picture) : Bitmap::Blank(1, 1), job.resolution);
  }
}

Bitmap SpriteSource::Render(const Look& look) const {
  const auto tooLarge = [&](const Bitmap& bitmap) { return LongerSide(bitmap) * 2 >= look.resolution * 3; };
  Bitmap picture = tooLarge(largest) ? Halved(largest) : largest;
  while (tooLarge(picture)) picture = Halved(picture);
  if (look.graySteps > 0) Desaturate(picture, static_cast<float>(look.graySteps) / kGraySteps);
  if (look.blurRadius > 0) Blur(picture, look.blurRadius);
  return picture;
}

}  // namespace engine

/*
 * Walks a line at an even pace by measuring it once in short chords. The constructor fills a table
 * of running lengths, and At looks up the wanted length there and turns it into a place for
 * PointAt. Pace is even to within the precision of the chords, as a place is interpolated linearly
 * inside one.
 */
#include "engine/tween/path.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {

EvenPath::EvenPath(std::vector<Vec3> waypoints, PathShape shape) : points(std::move(waypoints)), shape(shape) {
  // A repeated point would put a kink into a spline.
  const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());

  lengths.push_back(0);
  Vec3 previous = points.front();
  // Three points make two stretches and so 20 chords. A single point makes none, which leaves the
  // table as just 0 and PointAt uncalled.
  for (std::size_t chord = 1; chord <= (points.size() - 1) * kResolution; ++chord) {
    const Vec3 point = PointAt(static_cast<float>(chord) / kResolution);
    lengths.push_back(lengths.back() + glm::distance(std::exchange(previous, point), point));
  }
}

Vec3 EvenPath::At(float progress) const {
  const float length = std::max(progress, 0.0f) * lengths.back();
  const auto after = std::ranges::upper_bound(lengths, length);
  // Reached from progress 1 on, and for any progress when the line has a single point.
  if (after == lengths.end()) return points.back();
  const auto before = after - 1;
  // The entry found is strictly longer than the one before it, so the division is sound. On a
  // straight line of length 10, progress 0.25 is length 2.5, which is 2.5 chords and place 0.25.
  const float chords = static_cast<float>(before - lengths.begin()) + (length - *before) / (*after - *before);
  return PointAt(chords / kResolution);
}

Vec3 EvenPath::PointAt(float place) const {
  // The end of the last stretch belongs to that stretch: with three points, place 2 becomes
  // stretch 1 with t = 1. At least two points are needed, or the subtraction would wrap.
  const std::size_t stretch = std::min(static_cast<std::size_t>(place), points.size() - 2);
  const float t = place - static_cast<float>(stretch);
  const Vec3 from = points[stretch];
  const Vec3 to = points[stretch + 1];
  if (shape == PathShape::Linear) return glm::mix(from, to, t);

  // Beyond its ends the line goes straight on.
  const Vec3 before = stretch > 0 ? points[stretch - 1] : 2.0f * from - to;
  const Vec3 after = stretch + 2 < points.size() ? points[stretch + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, t);
}

}  // namespace engine

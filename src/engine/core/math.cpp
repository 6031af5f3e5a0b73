#include "engine/core/math.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr double kGimbalLock = 0.9999999;
  constexpr double kRoundingNoise = 1e-4;
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinX = glm::clamp(-m[2][1], -1.0, 1.0);
  glm::dvec3 radians(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
  if (std::abs(sinX) < kGimbalLock) radians = {radians.x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};

  // A hair below zero must not come out as a hair below 360.
  const auto wrap = [](double angle) {
    return std::abs(angle) < kRoundingNoise ? 0 : WrapDegrees(static_cast<float>(angle));
  };
  const glm::dvec3 degrees = glm::degrees(radians);
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = kRight;
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

Vec3 Normalized(Vec3 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec3(0);
}

Color Color::Mix(Color from, Color to, float t) {
  const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), t);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Color Color::FromText(std::string_view text) {
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw DataError(fmt::format("\"{}\" is not a colour: write \"#RRGGBB\" or \"#RRGGBBAA\"", text));
  }
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToText() const {
  const auto byte = [](float channel) { return std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine

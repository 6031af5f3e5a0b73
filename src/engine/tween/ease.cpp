/*
 * Maps progress to eased progress, and time to a value along an authored curve. The easing
 * functions give the "in" shapes, and Eased derives the "out" and "in-out" shapes by mirroring
 * them. A Curve without keys defers to Eased, while one with keys interpolates between neighbours
 * with slopes from SlopeAt. FromText enforces the rising key times that both divisions by a time
 * span rely on.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

template <int kExponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(kExponent));
}

// This gives 1/1024 rather than 0 at t = 0, so Eased handles the ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// Parabolas of one steepness, each twice as wide as the one before.
float Bounce(float t) {
  // The arcs are 1/11, 2/11, 4/11 and 8/11 wide. At t = 1 the loop takes off the first three,
  // leaving 4/11, the middle of the last arc, where 7.5625 * 4/11 * 4/11 is 1.
  float halfWidth = 1.0f / 22;
  for (; t > 2 * halfWidth; halfWidth *= 2) t -= 2 * halfWidth;
  constexpr float kSteepness = 7.5625f;
  return kSteepness * t * (2 * halfWidth - t);
}

/// The "in" shape of each family, in the order of `Ease`, where every family has an in, an out and an in-out.
constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                         Expo, Circ,     Elastic,  Back,     Bounce};
enum Variant { kIn, kOut, kInOut, kVariantCount };

Vec2 ParseKey(std::string_view text) {
  Vec2 key;
  const char* const end = text.data() + text.size();
  const auto time = std::from_chars(text.data(), end, key.x);
  if (time.ec == std::errc() && time.ptr != end && *time.ptr == ':') {
    const auto value = std::from_chars(time.ptr + 1, end, key.y);
    // The value must use up the rest of the word, so "1:2x" is refused. The sum is not finite if
    // either part is infinite or not a number.
    if (value.ec == std::errc() && value.ptr == end && std::isfinite(key.x + key.y)) return key;
  }
  throw DataError(fmt::format("\"{}\" is neither an ease nor a curve's time:value key", text));
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.0f, 1.0f);
  // Linear has already returned, so the index is not negative. InOutQuad is 5 places after InSine:
  // 5 / 3 picks family 1, Power<2>, and 5 % 3 picks the in-out variant.
  const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / kVariantCount];
  switch (index % kVariantCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

Curve Curve::FromText(std::string_view text) {
  Curve curve;
  const std::string source(text);
  if (boost::describe::enum_from_string(source.c_str(), curve.ease)) return curve;

  std::istringstream words(source);
  for (std::string word; words >> word;) {
    const Vec2 key = ParseKey(word);
    // Equal times are refused too, as they would make a segment of zero width.
    if (!curve.keys.empty() && key.x <= curve.keys.back().x) throw DataError("the times of a curve's keys must rise");
    curve.keys.push_back(key);
  }
  return curve;
}

std::string Curve::ToText() const {
  if (keys.empty()) return boost::describe::enum_to_string(ease, "");
  std::string text;
  for (const Vec2& key : keys) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", key.x, key.y);
  return text;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return Eased(ease, time);
  // The key after the time. Past the two checks below, both next - 1 and next are valid, so a
  // single key gives a constant.
  const std::size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
  if (next == 0) return keys.front().y;
  if (next == keys.size()) return keys.back().y;

  // A cubic Hermite segment.
  const Vec2 from = keys[next - 1];
  const Vec2 span = keys[next] - from;
  const float t = (time - from.x) / span.x;
  // The two slopes bend the segment; their share vanishes at t = 0 and t = 1, so the curve still
  // meets both keys.
  const float lean = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * lean;
}

float Curve::SlopeAt(std::size_t key) const {
  const auto chord = [this](std::size_t from) {
    const Vec2 span = keys[from + 1] - keys[from];
    return span.y / span.x;
  };
  if (key == 0) return chord(0);
  if (key + 1 == keys.size()) return chord(key - 1);
  // The harmonic mean keeps a segment between its keys.
  const float before = chord(key - 1);
  const float after = chord(key);
  // Chords of 1 and 3 give a slope of 1.5. Where the chords differ in sign or one is flat, the
  // slope is 0, so a peak such as 0.7:1.1 in "0:0 0.7:1.1 1:1" stays at its key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine

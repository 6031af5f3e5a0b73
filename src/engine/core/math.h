#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x right, y up, z away from the player. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points the z axis along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Brings an angle into [0, 360).
float WrapDegrees(float degrees);
/// The unit vector along `vector`, or zero when it has no length to speak of.
Vec3 Normalized(Vec3 vector);

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A colour with straight alpha, authored as "#RRGGBB" or "#RRGGBBAA".
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Mix(Color from, Color to, float t);
  static Color FromText(std::string_view text);

  std::string ToText() const;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  auto operator<=>(const Color&) const = default;
};

}  // namespace engine

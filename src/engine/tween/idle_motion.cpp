/*
 * Moves nodes a little on each update, either swinging a property around a remembered rest value
 * or turning steadily. The swing is computed afresh from the rest value, so errors do not build
 * up.
 */
#include "engine/tween/idle_motion.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace engine {

void IdleWave::OnLateUpdate() {
  if (period <= 0) return;
  // Before the first write `written` is empty and compares unequal, so the present value becomes
  // the rest.
  if (Read() != written) rest = Read();
  time = std::fmod(time + Time::Delta(), period);
  Write(Displace(rest, (1 - std::cos((time / period + phase) * 2 * std::numbers::pi_v<float>)) / 2));
  // Read back rather than kept from the call, because a rectangle reads with z as 0 whatever was
  // written.
  written = Read();
}

void IdleWave::OnDisable() {
  if (Read() == written) Write(rest);
  written.reset();
  time = 0;
}

// A rectangle bobs by its anchored position, which stays true when the screen changes shape.

Vec3 IdleBob::Read() const {
  return GetNode().HasRect() ? Vec3(GetNode().AnchoredPosition(), 0) : GetNode().LocalPosition();
}

void IdleBob::Write(Vec3 value) {
  GetNode().HasRect() ? GetNode().SetAnchoredPosition(value) : GetNode().SetLocalPosition(value);
}

void IdleSpin::OnUpdate() {
  GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * AngleAxis(speed * Time::Delta(), axis)));
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

/// Swings one property of its node away from rest and back for as long as it is enabled. What anything else writes to
/// that property becomes the new rest, so tweens and layouts may share the node.
class IdleWave : public Component {
 protected:
  virtual Vec3 Read() const = 0;
  virtual void Write(Vec3 value) = 0;
  /// The value at `swing`, from 0 at rest to 1 at the far end.
  virtual Vec3 Displace(Vec3 rest, float swing) const = 0;

 private:
  void OnLateUpdate() override;
  void OnDisable() override;

  float period = 1.2f;
  /// The share of a period that it is ahead by, to keep neighbours out of step.
  float phase = 0;

  float time = 0;
  Vec3 rest;
  std::optional<Vec3> written;

  FIELDS(IdleWave, (Component), period, phase)
};

/// Swells and shrinks: `IdlePulse: {scale: 1.1, period: 0.8}`.
class IdlePulse : public IdleWave {
  Vec3 Read() const override { return GetNode().LocalScale(); }
  void Write(Vec3 value) override { GetNode().SetLocalScale(value); }
  Vec3 Displace(Vec3 from, float swing) const override { return from * glm::mix(Vec3(1), scale, swing); }

  Vec3 scale{1.06f};

  FIELDS(IdlePulse, (IdleWave), scale)
};

/// Floats away and back: `IdleBob: {offset: [0, 20, 0]}`.
class IdleBob : public IdleWave {
  Vec3 Read() const override;
  void Write(Vec3 value) override;
  Vec3 Displace(Vec3 from, float swing) const override { return from + offset * swing; }

  Vec3 offset{0, 12, 0};

  FIELDS(IdleBob, (IdleWave), offset)
};

/// Turns about an axis of its own, in degrees a second: `IdleSpin: {speed: -30}`.
class IdleSpin : public Component {
  void OnUpdate() override;

  float speed = -30;
  Vec3 axis = kForward;

  FIELDS(IdleSpin, (Component), speed, axis)
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Throws out sprites that face the player, in the world or on a canvas. docs/effects.md describes the fields.
///
/// Lengths are in the node's units. Where a field is a pair, each particle draws a value between the two.
class ParticleSystem : public Graphic {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
  };

  // These act on the systems below this node too.

  /// Starts emitting from the beginning, with the next update. Living particles go on.
  void Play();
  /// Emits no more; living particles go on.
  void Stop();
  void Clear();
  /// Emitting, or with particles left.
  bool IsPlaying() const;

  /// Multiplies the colour of the particles emitted from now on.
  Color StartColor() const { return startColor; }
  void SetStartColor(Color value) { startColor = value; }
  float Duration() const { return duration; }
  const std::vector<Particle>& Particles() const { return particles; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw(DrawList& list, const Rect& rect) const override;

  std::vector<Ref<ParticleSystem>> Family() const { return GetNode().GetAllInChildren<ParticleSystem>(); }
  void Restart();
  void Move(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);
  Particle NewParticle(bool flat) const;

  Sprite sprite;
  bool playOnEnable = true;
  bool loop = false;
  bool unscaledTime = false;
  /// Particles stay where they were emitted when the node moves on.
  bool worldSpace = false;
  float delay = 0;
  float duration = 1;
  /// How many come at once when a round begins, and how many a second during it.
  int burst = 0;
  float rate = 0;

  /// They start in a box of this size, `radius` further along their way.
  Vec3 box;
  Vec2 radius;
  /// They fly within `spread` degrees of `direction`; with `ring`, at exactly that angle.
  Vec3 direction = kUp;
  float spread = 180;
  bool ring = false;
  Vec2 speed;
  Vec3 gravity;
  float drag = 0;

  Vec2 lifetime{1};
  Vec2 size{1};
  Vec2 angle;
  Vec2 spin;
  bool alignToMotion = false;
  /// Turns a second about the sprite's own x axis, as paper does when it falls.
  float flutter = 0;
  Color startColor;
  /// Each particle takes one of these.
  std::vector<Color> colors;
  /// Factors, spread evenly over a particle's life.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife{1, 1, 0};
  std::vector<Color> colorOverLife;

  std::vector<Particle> particles;
  bool emitting = false;
  bool burstDue = false;
  /// Seconds into the round; negative during the delay.
  float clock = 0;
  float owed = 0;

  FIELDS(ParticleSystem, (Graphic), sprite, playOnEnable, loop, unscaledTime, worldSpace, delay, duration, burst, rate,
         box, radius, direction, spread, ring, speed, gravity, drag, lifetime, size, angle, spin, alignToMotion,
         flutter, startColor, colors, sizeOverLife, alphaOverLife, colorOverLife)
};

}  // namespace engine

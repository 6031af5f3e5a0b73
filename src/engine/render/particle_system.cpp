/*
 * Moves and draws particles on the CPU. Each update moves the living ones first, then the emitter
 * turns the time gone by into new ones, and drawing only reads them. `Restart` merely sets the
 * clock and the flags, leaving the emitting to the next update. Moving, emitting and drawing must
 * agree on whether particles are kept in the node's space or the world's.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/facing.h"

namespace engine {
namespace {

// For one system. Births beyond it are dropped, not put off, since `RunEmitter` forgets them.
constexpr int kMostParticles = 1000;

float Between(Vec2 range) { return glm::mix(range.x, range.y, Random::Cosmetic().Value()); }

float Blend(float from, float to, float t) { return glm::mix(from, to, t); }
Color Blend(Color from, Color to, float t) { return Color::Mix(from, to, t); }

// `life` runs from 0 to 1. With the keys 1, 1, 0 and a life of 0.75 the place is 1.5, halfway
// between the second and the third key, which gives 0.5.
template <class T>
T OverLife(const std::vector<T>& keys, float life, T neutral) {
  if (keys.empty()) return neutral;
  const float place = life * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Blend(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

Vec3 FlatHeading(Vec3 axis, float spread, bool ring) {
  const float side = Between({-1, 1});
  return AngleAxis(spread * (ring ? glm::sign(side) : side), kForward) * axis;
}

Vec3 RoundHeading(Vec3 axis, float spread, bool ring) {
  const float widest = std::cos(glm::radians(spread));
  // Drawing the cosine evenly, not the angle, spreads the headings evenly over the sphere's
  // surface; a spread of 180 draws from -1 to 1 and covers all of it.
  const float along = ring ? widest : Between({widest, 1});
  // The cross product of parallel vectors is zero and has no direction, so a steep axis is crossed
  // with `kRight` instead.
  const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  return axis * along + AngleAxis(Between({0, 360}), axis) * across * std::sqrt(1 - along * along);
}

float ScaleOf(const Node& node) { return glm::length(Vec3(node.WorldMatrix()[0])); }

}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Family()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Family()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(Family(), [](const auto& one) { return one->emitting || !one->particles.empty(); });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::OnUpdate() {
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (!particles.empty()) Move(seconds);
  if (emitting) RunEmitter(seconds);
}

void ParticleSystem::Restart() {
  emitting = burstDue = true;
  clock = -delay;
  owed = 0;
}

void ParticleSystem::Move(float seconds) {
  // Velocities in world space were scaled at birth, so gravity, given in the node's units, has to
  // be scaled too.
  const Vec3 pull = gravity * seconds * (worldSpace ? ScaleOf(GetNode()) : 1);
  // An exponential makes the loss to drag the same over two short updates as over one long one.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  const float before = std::max(clock, 0.0f);
  clock += seconds;
  if (clock < 0) return;
  if (std::exchange(burstDue, false)) Emit(burst);

  // Only time inside the round counts: at a rate of 10 and a duration of 1, going from 0.95 to
  // 1.05 adds 0.5 particles, or a whole one when looping.
  owed += rate * ((loop ? clock : std::min(clock, duration)) - before);
  Emit(static_cast<int>(owed));
  // The fraction is carried over; otherwise a rate of 30 at 60 updates a second, half a particle
  // each, would emit nothing.
  owed = glm::fract(owed);

  if (clock < duration) return;
  emitting = burstDue = loop;
  // The clock keeps its overshoot, 1.05 becoming 0.05, so that looping rounds do not drift. `fmod`
  // by zero is not a number, hence the separate case.
  clock = duration > 0 ? std::fmod(clock, duration) : 0;
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, kMostParticles - static_cast<int>(particles.size()));
  if (count <= 0) return;
  const Node& node = GetNode();
  const bool flat = IsOnCanvas(node);
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles.emplace_back(NewParticle(flat));
    if (!worldSpace) continue;
    particle.position = node.ToWorld(particle.position);
    particle.velocity = glm::mat3(node.WorldMatrix()) * particle.velocity;
    particle.size *= ScaleOf(node);
  }
}

ParticleSystem::Particle ParticleSystem::NewParticle(bool flat) const {
  const Vec3 heading = (flat ? FlatHeading : RoundHeading)(Normalized(direction), spread, ring);
  const Vec2 half(-0.5f, 0.5f);
  // The least lifetime of a millisecond keeps `Draw` from dividing by zero.
  return {.position = box * Vec3{Between(half), Between(half), Between(half)} + heading * Between(radius),
          .velocity = heading * Between(speed),
          .color = colors.empty() ? startColor : startColor * Random::Cosmetic().Pick(colors),
          .size = Between(size),
          .angle = Between(angle),
          .spin = Between(spin),
          .lifetime = std::max(Between(lifetime), 1e-3f)};
}

void ParticleSystem::Draw(DrawList& list, const Rect&) const {
  if (particles.empty()) return;
  const Node& node = GetNode();
  const Vec2 shape = sprite ? sprite.Size() / sprite.Size().x : Vec2(1);
  const AtlasRegion region = list.Resolve(sprite, shape * size.y);
  const Mat4 toWorld = worldSpace ? Mat4(1) : node.WorldMatrix();
  const float scale = worldSpace ? 1 : ScaleOf(node);
  const glm::mat3 facing = glm::mat3_cast(FacingPlayer(node));
  list.style.transform = Mat4(1);

  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    Color color = GetColor() * particle.color * OverLife(colorOverLife, life, Color::White());
    color.a *= OverLife(alphaOverLife, life, 1.0f);

    Vec2 half = shape * (particle.size * scale * OverLife(sizeOverLife, life, 1.0f) / 2);
    // Counting from the end of life gives each particle a phase of its own.
    half.y *= std::cos(flutter * glm::two_pi<float>() * (particle.age - particle.lifetime));
    // A vector times a rotation matrix is turned by the inverse, which brings the motion into the
    // sprite's plane for `atan2`.
    const Vec3 motion = (glm::mat3(toWorld) * particle.velocity) * facing;
    const float turn = glm::radians(particle.angle) + (alignToMotion ? std::atan2(motion.y, motion.x) : 0);
    const Vec3 right = facing * Vec3(std::cos(turn), std::sin(turn), 0) * half.x;
    const Vec3 up = facing * Vec3(-std::sin(turn), std::cos(turn), 0) * half.y;

    const Vec3 center = toWorld * Vec4(particle.position, 1);
    list.AddQuad(region, {{{center - right - up, {0, 0}, color},
                           {center + right - up, {1, 0}, color},
                           {center + right + up, {1, 1}, color},
                           {center - right + up, {0, 1}, color}}});
  }
}

}  // namespace engine

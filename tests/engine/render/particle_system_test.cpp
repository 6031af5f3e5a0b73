/*
 * Runs particle systems for set stretches of driver time and then counts or locates what is alive.
 * Expected values follow from the emission settings in the spawned text, so changing a wait or a
 * setting means working the numbers out again.
 */
#include "engine/render/particle_system.h"

#include "support/fixtures.h"

namespace zantrix {
namespace {

using Particles = SceneTest;

TEST_F(Particles, EmitForTheirDurationAndThenDieOut) {
  const auto system =
      Spawn("components: {ParticleSystem: {burst: 5, rate: 21, duration: 0.5, delay: 0.2, lifetime: 1}}")
          .Get<ParticleSystem>();
  driver.Wait(0.15f);
  EXPECT_TRUE(system->Particles().empty());
  driver.Wait(0.85f);
  // Emission runs from 0.2 to 0.7 seconds: 5 at once and 21 * 0.5 = 10 whole ones after. The first
  // would die at 1.2.
  EXPECT_EQ(system->Particles().size(), 15);
  driver.Wait(1);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, ALayeredEffectPlaysAndStopsAsOneAndComesBackEmptyFromAPool) {
  Node& effect = Spawn(R"(
components: {ParticleSystem: {playOnEnable: false}}
children: [{name: Sparks, components: {ParticleSystem: {playOnEnable: false, loop: true, burst: 2, lifetime: 9}}}])");
  const auto sparks = effect.Find("Sparks")->Get<ParticleSystem>();
  sparks->SetStartColor(Color::Black());
  effect.Get<ParticleSystem>()->Play();
  driver.Wait(2.5f);
  effect.Get<ParticleSystem>()->Stop();
  driver.Wait(2);
  // Three bursts of two came before the stop, and the long lifetime keeps them alive through the
  // wait.
  ASSERT_EQ(sparks->Particles().size(), 6);
  EXPECT_EQ(sparks->Particles()[0].color, Color::Black());

  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_FALSE(effect.Get<ParticleSystem>()->IsPlaying());
}

TEST_F(Particles, InWorldSpaceTheyTakeTheNodesScaleAndStayBehind) {
  Node& node = Spawn(R"(
position: [5, 0, 0]
scale: 2
components:
  ParticleSystem: {worldSpace: true, burst: 1, lifetime: 9, direction: [1, 0, 0], spread: 0, speed: 1, gravity: [0, -1, 0]})");
  // The particle has to be born before the node moves away.
  driver.Step();
  node.SetPosition({100, 0, 0});
  driver.Wait(1);
  const Vec3 position = node.Get<ParticleSystem>()->Particles().at(0).position;
  // Scale 2 doubles speed and gravity alike: 5 + 1 * 2 = 7, and -1/2 * 2 = -1.
  EXPECT_NEAR(position.x, 7, 0.05);
  EXPECT_NEAR(position.y, -1, 0.05);
}

}  // namespace
}  // namespace zantrix

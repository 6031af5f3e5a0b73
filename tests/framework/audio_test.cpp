#include "drive/gestures.h"
#include "engine/audio/speaker.h"
#include "engine/device/vendor.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/audio/vibration.h"
#include "framework/resource.h"
#include "sandbox/sandbox_haptics.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Sound = SceneTest;

TEST_F(Sound, AClipKnowsItsLengthAndAnUnknownOneIsAnError) {
  EXPECT_GT(AudioClip::FromText("Music/home").Length(), 10);
  EXPECT_NEAR(AudioClip::FromText("Sfx/click").Length(), 0.26f, 0.25f);
  EXPECT_THROW(Spawn("components: {AudioPlay: {audioClip: Sfx/kazoo}}"), DataError);
  Audio().Play();
  EXPECT_TRUE(Speaker::Played().empty());
}

TEST_F(Sound, TheScenesPlayerRefusesQuickRepeatsAndAppliesTheSavedVolume) {
  Resource<float>::Save("GameSound", 0.5f);
  const AudioClip clip = AudioClip::FromText("Sfx/click");
  const auto play = [&](float volume) { return Service<ISound>::Impl().Play(clip, volume); };
  Node& services = Assets::Spawn("Services");
  EXPECT_EQ(play(0), clip.Length());
  EXPECT_EQ(play(0.8f), clip.Length());
  EXPECT_FLOAT_EQ(Speaker::Played().back().volume, 0.4f);
  driver.Step();
  EXPECT_EQ(play(1), 0);
  driver.Step();
  play(1);
  EXPECT_EQ(Speaker::Played().size(), 2);

  services.DestroyNow();
  play(1);
  EXPECT_EQ(Speaker::Played().size(), 3);
}

TEST_F(Sound, MusicLoopsAtTheSavedVolumeAndEndsWithItsScene) {
  Service<IMusic>::Impl().GetVolume().SetValue(0.5f);
  Node& scene = Spawn(R"(
children:
  - components: {MusicOnStart: {audioClip: Music/home, volumeScale: 0.5, track: 1}}
  - use: Services
)");
  driver.Step();
  EXPECT_EQ(Speaker::OnTrack(1), "Music/home");
  EXPECT_TRUE(Speaker::Played().back().loop);
  EXPECT_FLOAT_EQ(Speaker::Played().back().volume, 0.25f);
  scene.DestroyNow();
  EXPECT_EQ(Speaker::OnTrack(1), "");
}

TEST_F(Sound, AClickSoundsAndVibratesOnlyWhileTheSwitchIsOn) {
  Resource<bool>::Save("GameVibration", false);
  Assets::Spawn("Services");
  Spawn("{name: Key, components: {Canvas: {}, AudioPlay: {audioClip: Sfx/click}}}");
  Tap(driver, "Key");
  Service<IVibration>::Impl().SetEnable(true);
  driver.Wait(0.1f);
  Tap(driver, "Key");
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/click"), 2);
  EXPECT_EQ(Vendor<platform::IHaptics>::Get<SandboxHaptics>().Played(), std::deque{platform::Haptic::Selection});
  EXPECT_TRUE(Resource<bool>::Load("GameVibration", false));
}

}  // namespace
}  // namespace zantrix

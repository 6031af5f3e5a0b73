/*
 * Checks the game's sound files themselves and then the components and services that play them.
 * The file tests decode each Ogg Vorbis file to samples, or compare file names with the names used
 * in scenes and templates. The playback tests spawn services and read back from Speaker and
 * SandboxHaptics what was played. Saved settings are written before the services are spawned, so
 * that they start with them.
 */
#include <fstream>
#include <regex>
#include <set>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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

/// The channels of an Ogg Vorbis file, decoded.
std::vector<std::vector<float>> Decode(const std::filesystem::path& file) {
  OggVorbis_File stream;
  // A file that cannot be opened gives no channels at all, so callers that need one must ask with
  // a checked access such as at(0).
  if (ov_fopen(file.c_str(), &stream) != 0) return {};
  std::vector<std::vector<float>> channels(ov_info(&stream, -1)->channels);
  float** block = nullptr;
  int section = 0;
  // The result is the number of samples per channel, 0 at the end and negative on an error, and
  // either of those ends the loop.
  for (long read; (read = ov_read_float(&stream, &block, 4096, &section)) > 0;) {
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
      // The block belongs to the decoder and is good only until the next read, so its samples are
      // copied out now.
      channels[channel].insert(channels[channel].end(), block[channel], block[channel] + read);
    }
  }
  ov_clear(&stream);
  return channels;
}

// A level of 1 is 0 dB and 0.5 is about -6 dB. Silence gives minus infinity, which fails a lower
// bound.
float Decibels(float level) { return 20 * std::log10(level); }

TEST_F(Sound, EveryEffectIsSoftAndStartsAndEndsInSilence) {
  for (const std::string& address : Assets::List("Audio/Sfx")) {
    const std::vector<float> samples = Decode(Assets::File(address)).at(0);
    // Stops the test here for a very short clip, since front and back below need at least one
    // sample.
    ASSERT_GT(samples.size(), 1000) << address;
    float peak = 0;
    double sum = 0;
    for (const float sample : samples) {
      peak = std::max(peak, std::abs(sample));
      sum += sample;
    }
    // The peak must lie between about 0.03 and 0.79 of full scale.
    EXPECT_LT(Decibels(peak), -2) << address;
    EXPECT_GT(Decibels(peak), -30) << address;
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 1e-3) << address << " is off centre";
    // A first or last sample far from 0 is a step that clicks.
    EXPECT_LT(std::abs(samples.front()), 2e-3) << address;
    EXPECT_LT(std::abs(samples.back()), 2e-3) << address;
  }
}

TEST_F(Sound, TheMusicLoopsForHalfAMinuteOrMoreWithoutAJumpAtItsSeam) {
  for (const std::string& address : Assets::List("Audio/Music")) {
    for (const std::vector<float>& channel : Decode(Assets::File(address))) {
      const std::size_t length = channel.size();
      // Half a minute at 44100 samples a second is 1323000 samples.
      ASSERT_GE(length, 30 * 44100) << address;
      // How far each sample is from the straight line through the two before it: small in a smooth wave, large at a
      // click. The seam, from the end round to the start, must be as smooth as 99 in 100 of the music's own samples.
      const auto bend = [&](std::size_t i) {
        // Samples 0.1, 0.2, 0.3 bend by 0, while 0.1, 0.2, 0.9 bend by 0.6. Adding the length
        // before the remainder keeps the unsigned index from wrapping below 0.
        return std::abs(channel[i % length] - 2 * channel[(i + length - 1) % length] +
                        channel[(i + length - 2) % length]);
      };
      std::vector<float> bends;
      for (std::size_t i = 2; i < length; ++i) bends.push_back(bend(i));
      // Puts the value of rank 99 in 100 at its own index without sorting the rest. The bends
      // start at sample 2, so the seam is not part of what it is measured against.
      std::ranges::nth_element(bends, bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 99 / 100));
      const float usual = bends[bends.size() * 99 / 100];
      // Two bends span the seam: the first sample against the last two, and the second sample
      // against the last and the first.
      EXPECT_LE(bend(length), usual) << address;
      EXPECT_LE(bend(length + 1), usual) << address;
    }
  }
}

/// The names of the effects that scenes and templates play: "Sfx/pop", or "pop" as the sound of a kit's button.
std::set<std::string> NamedEffects() {
  // Only one of the two groups matches at a time, and both leave the bare name. In "sound:
  // Sfx/pop" the capital S rules out the second form, so the first one finds pop.
  const std::regex named(R"(Sfx/([a-z_0-9]+)|\bsound: *([a-z_0-9]+))");
  std::vector<std::string> addresses = Assets::List("Scenes");
  std::ranges::copy(Assets::List("Templates"), std::back_inserter(addresses));
  std::set<std::string> names;
  for (const std::string& address : addresses) {
    std::ifstream file(Assets::File(address));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match) {
      names.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
    }
  }
  return names;
}

TEST_F(Sound, EveryEffectIsPlayedSomewhereAndEveryNamedOneExists) {
  const std::set<std::string> named = NamedEffects();
  std::set<std::string> files;
  for (const std::string& address : Assets::List("Audio/Sfx")) {
    files.insert(std::filesystem::path(address).stem().string());
  }
  std::vector<std::string> unplayed;
  std::ranges::set_difference(files, named, std::back_inserter(unplayed));
  std::vector<std::string> missing;
  // Both differences need sorted input, which the sets provide. The first finds files that nothing
  // names, the second finds names without a file.
  std::ranges::set_difference(named, files, std::back_inserter(missing));
  EXPECT_THAT(unplayed, testing::IsEmpty());
  EXPECT_THAT(missing, testing::IsEmpty());
}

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
  // The silent play just before does not count as a repeat, so this one is let through in the same
  // frame. Its volume is 0.8 * 0.5 = 0.4.
  EXPECT_EQ(play(0.8f), clip.Length());
  EXPECT_FLOAT_EQ(Speaker::Played().back().volume, 0.4f);
  driver.Step();
  // One step after the last play is too soon, and a refused play returns a length of 0. After a
  // second step the clip is let through again.
  EXPECT_EQ(play(1), 0);
  driver.Step();
  play(1);
  // The plays at 0.8 and the last one count; the silent and the refused ones never reach the
  // speaker.
  EXPECT_EQ(Speaker::Played().size(), 2);

  services.DestroyNow();
  play(1);
  // No step has passed since the last play, yet this one sounds, because the limit on repeats went
  // away with the scene's player.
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
  // The saved volume of 0.5 times the component's volumeScale of 0.5.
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
  // Leaves time between the taps, so that the second click is not refused as a quick repeat.
  driver.Wait(0.1f);
  Tap(driver, "Key");
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/click"), 2);
  // Two clicks sounded but there is a single haptic, from the tap after the switch was turned on.
  EXPECT_EQ(Vendor<platform::IHaptics>::Get<SandboxHaptics>().Played(), std::deque{platform::Haptic::Selection});
  // The fallback is false, so true can only come from a value that SetEnable saved.
  EXPECT_TRUE(Resource<bool>::Load("GameVibration", false));
}

}  // namespace
}  // namespace zantrix

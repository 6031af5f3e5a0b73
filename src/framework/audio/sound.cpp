/*
 * Provides the sound service in two forms that share one preference key: a default that plays each
 * audible request, and a component that also refuses quick repeats of a clip.
 */
#include "framework/audio/sound.h"

#include "engine/audio/speaker.h"
#include "engine/core/time.h"

namespace zantrix {
namespace {

constexpr auto kSoundKey = "GameSound";

/// Plays every request.
class DefaultSound : public ISound {
 public:
  Volume& GetVolume() override { return soundVolume; }
  float Play(const AudioClip& audioClip, Vec3 /*point*/, float volume) override {
    // A request at zero volume reaches no speaker, yet still reports the clip's length.
    if (volume > 0) Speaker::PlayOnce(audioClip, soundVolume.Value() * volume);
    return audioClip.Length();
  }

 private:
  Volume soundVolume{kSoundKey};
};

}  // namespace

std::unique_ptr<ISound> ISound::MakeDefault() { return std::make_unique<DefaultSound>(); }

void Audio::Play() const { Service<ISound>::Impl().Play(audioClip, volumeScale); }

Volume& MonoSoundPlayer::GetVolume() { return soundVolume ? *soundVolume : soundVolume.emplace(kSoundKey); }

float MonoSoundPlayer::Play(const AudioClip& audioClip, Vec3 /*point*/, float volume) {
  const auto last = soundTimer.find(audioClip);
  // With the default gap of 0.02, a repeat after 0.015 seconds is refused and one after 0.03
  // plays.
  if (last != soundTimer.end() && Time::Now() - last->second <= minDelta) return 0;
  if (volume > 0) {
    Speaker::PlayOnce(audioClip, GetVolume().Value() * volume);
    // Noted only for audible plays, so a silent request does not block an audible one right after
    // it.
    soundTimer[audioClip] = Time::Now();
  }
  return audioClip.Length();
}

}  // namespace zantrix

#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "framework/audio/volume.h"
#include "framework/service.h"

namespace zantrix {

/// Plays sound effects.
class ISound {
 public:
  static std::unique_ptr<ISound> MakeDefault();
  virtual ~ISound() = default;

  virtual Volume& GetVolume() = 0;
  /// Returns the clip's length in seconds, or 0 when the play was refused.
  virtual float Play(const AudioClip& audioClip, Vec3 point, float volume) = 0;
  float Play(const AudioClip& audioClip, float volume = 1) { return Play(audioClip, Vec3(0), volume); }
};

/// A sound as a component's field: `flipAudio: {audioClip: Sfx/flip, volumeScale: 0.8}`.
struct Audio {
  void Play() const;

  AudioClip audioClip;
  float volumeScale = 1;

  FIELDS(Audio, (), audioClip, volumeScale)
};

/// Plays sound effects, but not the same one twice within a moment.
class MonoSoundPlayer : public Component, public IService<ISound> {
 public:
  using ISound::Play;
  Volume& GetVolume() override;
  float Play(const AudioClip& audioClip, Vec3 point, float volume) override;

 private:
  void OnCreate() override { GetVolume(); }

  float minDelta = 0.02f;

  std::optional<Volume> soundVolume;
  /// When each clip last played.
  std::map<AudioClip, double> soundTimer;

  FIELDS(MonoSoundPlayer, (Component), minDelta)
};

}  // namespace zantrix

#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "framework/audio/volume.h"
#include "framework/service.h"

namespace zantrix {

/// Plays music on numbered tracks.
class IMusic {
 public:
  static std::unique_ptr<IMusic> MakeDefault();
  virtual ~IMusic() = default;

  virtual Volume& GetVolume() = 0;
  /// How many tracks there are.
  virtual int Track() const = 0;
  /// Replaces what the track was playing. The clip keeps the volume that it starts with.
  virtual void Play(const AudioClip& audioClip, int track, float volume, bool loop) = 0;
  void Play(const AudioClip& audioClip, int track, bool loop) { Play(audioClip, track, 1, loop); }
  virtual void Stop(int track) = 0;
};

/// The music of a scene, which ends with this component and rests while the application is paused.
class Music : public Component, public IService<IMusic> {
 public:
  using IMusic::Play;
  Volume& GetVolume() override;
  int Track() const override { return track; }
  void Play(const AudioClip& audioClip, int index, float volume, bool loop) override;
  void Stop(int index) override;

 private:
  void OnEnable() override { GetVolume(); }
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void RequireTrack(int index) const;

  int track = 1;

  std::optional<Volume> musicVolume;

  FIELDS(Music, (Component), track)
};

}  // namespace zantrix

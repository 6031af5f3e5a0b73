/*
 * Provides the music service in two forms: a silent default that still keeps the volume setting,
 * and a scene component that plays on the speaker's tracks. Both use one preference key, so a
 * volume saved through one is what the other reads when it first loads.
 */
#include "framework/audio/music.h"

#include <stdexcept>

#include "engine/audio/speaker.h"

namespace zantrix {
namespace {

constexpr auto kMusicKey = "GameMusic";

/// Keeps the volume and plays nothing.
class DummyMusic : public IMusic {
 public:
  Volume& GetVolume() override { return musicVolume; }
  int Track() const override { return kTracks; }
  void Play(const AudioClip& /*audioClip*/, int /*track*/, float /*volume*/, bool /*loop*/) override {}
  void Stop(int /*track*/) override {}

 private:
  static constexpr int kTracks = 10;

  Volume musicVolume{kMusicKey};
};

}  // namespace

std::unique_ptr<IMusic> IMusic::MakeDefault() { return std::make_unique<DummyMusic>(); }

// Loads the setting on first use, so it also works before OnEnable has run.
Volume& Music::GetVolume() { return musicVolume ? *musicVolume : musicVolume.emplace(kMusicKey); }

void Music::Play(const AudioClip& audioClip, int index, float volume, bool loop) {
  RequireTrack(index);
  // A setting of 0.5 and a volume of 0.8 start the clip at 0.4.
  Speaker::PlayOnTrack(index, audioClip, GetVolume().Value() * volume, loop);
}

void Music::Stop(int index) {
  RequireTrack(index);
  Speaker::StopTrack(index);
}

void Music::OnDestroy() {
  for (int index = 0; index < track; ++index) Stop(index);
}

void Music::OnPause(bool paused) { Speaker::SetPaused(paused); }

void Music::RequireTrack(int index) const {
  // Valid indices run from 0 to track - 1; with the default of one track, only 0 passes.
  if (index < 0 || index >= track) throw std::out_of_range(fmt::format("there is no music track {}", index));
}

}  // namespace zantrix

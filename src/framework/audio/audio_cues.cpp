/*
 * Turns clicks, activation and scene start into calls on the sound, vibration and music services,
 * which are looked up at each call.
 */
#include "framework/audio/audio_cues.h"

#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/audio/vibration.h"

namespace zantrix {

void AudioPlay::OnClick() {
  Service<ISound>::Impl().Play(audioClip, volumeScale);
  Service<IVibration>::Impl().Selection();
}

void AudioOnActive::OnLateUpdate() {
  // The flag is cleared as it is read, so one enabling gives one sound however many updates
  // follow.
  if (std::exchange(due, false)) Service<ISound>::Impl().Play(audioClip, volumeScale);
}

void MusicOnStart::PlayMusic() { Service<IMusic>::Impl().Play(audioClip, track, volumeScale, true); }

}  // namespace zantrix

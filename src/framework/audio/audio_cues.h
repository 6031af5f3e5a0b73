#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/singleton.h"

namespace zantrix {

/// Answers a click with a sound and the selection haptic.
class AudioPlay : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  AudioClip audioClip;
  float volumeScale = 1;

  FIELDS(AudioPlay, (Component), audioClip, volumeScale)
};

/// Plays a sound whenever it is shown. What is switched off again within the frame, as a new popup is, stays silent.
class AudioOnActive : public Component {
  void OnEnable() override { due = true; }
  void OnLateUpdate() override;

  AudioClip audioClip;
  float volumeScale = 1;

  bool due = false;

  FIELDS(AudioOnActive, (Component), audioClip, volumeScale)
};

/// Loops the scene's music.
class MusicOnStart : public SerializedSingleton<MusicOnStart> {
 public:
  void PlayMusic();

 private:
  void OnStart() override { PlayMusic(); }

  AudioClip audioClip;
  float volumeScale = 1;
  int track = 0;

  FIELDS(MusicOnStart, (Component), audioClip, volumeScale, track)
};

}  // namespace zantrix

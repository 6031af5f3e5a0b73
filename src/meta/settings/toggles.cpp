/*
 * Keeps the two faces of each toggle in step with the audio or vibration service behind it.
 * Enabling reads the service and passes the result to `SetActive`, the same path that a click
 * takes.
 */
#include "meta/settings/toggles.h"

#include "framework/audio/audio_cues.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/audio/vibration.h"

namespace zantrix {
namespace {

bool MusicIsOn() { return Service<IMusic>::Impl().GetVolume().Value() > 0; }

}  // namespace

void Toggle::SetActive(bool value) {
  activeObject->SetActive(value);
  inactiveObject->SetActive(!value);
}

void ToggleMusic::OnEnable() { SetActive(MusicIsOn()); }

void ToggleMusic::SetActive(bool value) {
  Toggle::SetActive(value);
  // On enabling, the value matches the volume already, so this return keeps a reopened popup from
  // starting the music again.
  if (value == MusicIsOn()) return;
  IMusic& music = Service<IMusic>::Impl();
  music.GetVolume().SetValue(value ? 1 : 0);
  if (value) return MusicOnStart::Instance()->PlayMusic();
  for (int track = 0; track < music.Track(); ++track) music.Stop(track);
}

void ToggleSound::OnEnable() { SetActive(Service<ISound>::Impl().GetVolume().Value() > 0); }

void ToggleSound::SetActive(bool value) {
  Toggle::SetActive(value);
  Service<ISound>::Impl().GetVolume().SetValue(value ? 1 : 0);
}

void ToggleVibration::OnEnable() { SetActive(Service<IVibration>::Impl().Enable()); }

void ToggleVibration::SetActive(bool value) {
  Toggle::SetActive(value);
  Service<IVibration>::Impl().SetEnable(value);
}

}  // namespace zantrix

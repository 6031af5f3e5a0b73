#include "engine/audio/speaker.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "platform/audio.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedPlays = 4096;

struct SpeakerState {
  std::unique_ptr<platform::AudioOutput> output;
  std::deque<Speaker::Play> played;
  std::map<int, std::string> tracks;
};

/// The effects come first: they are short, and must sound the moment that they are asked for.
std::vector<std::filesystem::path> FilesToPreload() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"Audio/Sfx", "Audio/Music"}) {
    for (const std::string& address : Assets::List(folder)) files.push_back(Assets::File(address));
  }
  return files;
}

/// Null in a scripted run.
platform::AudioOutput* Output() {
  auto& output = Global<SpeakerState>().output;
  if (!output && !Global<Launch>().scripted) output = std::make_unique<platform::AudioOutput>(FilesToPreload());
  return output.get();
}

void Remember(Speaker::Play play) {
  auto& played = Global<SpeakerState>().played;
  if (played.size() == kRememberedPlays) played.pop_front();
  played.push_back(std::move(play));
}

}  // namespace

void Speaker::PlayOnce(const AudioClip& clip, float volume) {
  if (!clip) return;
  if (auto* output = Output()) return output->PlayOnce(clip.File(), volume);
  Remember({.clip = clip.ToText(), .volume = volume});
}

void Speaker::PlayOnTrack(int track, const AudioClip& clip, float volume, bool loop) {
  if (!clip) return StopTrack(track);
  Global<SpeakerState>().tracks[track] = clip.ToText();
  if (auto* output = Output()) return output->PlayOnTrack(track, clip.File(), volume, loop);
  Remember({.clip = clip.ToText(), .volume = volume, .track = track, .loop = loop});
}

void Speaker::StopTrack(int track) {
  SpeakerState& state = Global<SpeakerState>();
  state.tracks.erase(track);
  if (state.output) state.output->StopTrack(track);
}

void Speaker::SetPaused(bool paused) {
  if (const auto& output = Global<SpeakerState>().output) output->SetPaused(paused);
}

const std::deque<Speaker::Play>& Speaker::Played() { return Global<SpeakerState>().played; }

int Speaker::TimesPlayed(std::string_view clip) {
  return static_cast<int>(std::ranges::count(Played(), clip, &Play::clip));
}

std::string Speaker::OnTrack(int track) { return Global<SpeakerState>().tracks[track]; }

void Speaker::WarmUp() { Output(); }

}  // namespace engine

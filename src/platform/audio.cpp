/*
 * Calls on the public class become closures in a queue, and one thread takes them out in order and
 * runs them on a mixer that only it touches. The mixer therefore needs no lock; the mutex guards
 * the queues. While no command waits, that thread decodes the preload list, so that a later play
 * finds its sound ready. Channels 0 to 7 are the tracks, and the 32 after them are voices for
 * one-shots.
 */
#include "platform/audio.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/log.h"

namespace platform {

/// The open device and the decoded files. Used on the audio thread only.
class Mixer {
 public:
  Mixer() {
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open = started && SDL_GetNumAudioDevices(0) != 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
    if (!open) {
      Log::Warning("there is no audio device, so the game is silent");
      return;
    }
    Mix_AllocateChannels(AudioOutput::kTracks + kVoices);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    // The map's own destructor would run after this body, with the mixer closed already, so the
    // chunks are freed first.
    decoded.clear();
    if (open) Mix_CloseAudio();
    Mix_Quit();
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return open; }

  // The entry is made before the file is loaded, so a file that fails stays as null: it is tried
  // and logged once, and later plays of it do nothing.
  Mix_Chunk* Decode(const std::filesystem::path& file) {
    const auto [entry, isNew] = decoded.try_emplace(file);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
      if (!entry->second) Log::Error("{}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
  }

  void Play(int channel, const std::filesystem::path& file, float volume, bool loop) {
    if (Mix_Chunk* const chunk = Decode(file)) Start(channel, *chunk, volume, loop);
  }

  void PlayOnce(const std::filesystem::path& file, float volume) {
    Mix_Chunk* const chunk = Decode(file);
    if (!chunk || volume <= 0) return;
    for (int i = 0; i < kVoices; ++i) {
      voices[i].playing = Mix_Playing(AudioOutput::kTracks + i) != 0;
      voices[i].fadingOut = Mix_FadingChannel(AudioOutput::kTracks + i) == MIX_FADING_OUT;
    }
    const VoiceChoice choice = ChooseVoice(voices, chunk);
    if (choice.fadeOut >= 0) Mix_FadeOutChannel(AudioOutput::kTracks + choice.fadeOut, kFadeOutMilliseconds);
    // The count starts at 1, so a voice that never played, with 0, is older than any that has.
    voices[choice.voice] = {.sound = chunk, .started = ++plays, .playing = true};
    Start(AudioOutput::kTracks + choice.voice, *chunk, volume, false);
  }

 private:
  static constexpr int kSampleRate = 44100;
  static constexpr int kBufferSamples = 1024;
  static constexpr int kVoices = 32;
  /// Long enough not to click, short enough to leave the voice to what comes next.
  static constexpr int kFadeOutMilliseconds = 30;

  static void Start(int channel, Mix_Chunk& chunk, float volume, bool loop) {
    // A volume of 1 gives a share of 0.5, or 64 of SDL_mixer's 128, which leaves room to play
    // louder than normal.
    const float share = std::clamp(volume / AudioOutput::kMaxVolume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(share * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, &chunk, loop ? -1 : 0);
  }

  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  bool started = false;
  bool open = false;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, FreeChunk>> decoded;
  std::array<VoiceState, kVoices> voices;
  std::uint64_t plays = 0;
};

namespace {

constexpr int kAllChannels = -1;
/// An effect that had to wait longer than this would no longer match what is on screen.
constexpr std::chrono::milliseconds kMaxLateness{250};

// Keeps a track out of the voices' channels, and stops -1, which would halt every channel at once.
bool IsTrack(int track) { return track >= 0 && track < AudioOutput::kTracks; }

}  // namespace

VoiceChoice ChooseVoice(std::span<const VoiceState> voices, const void* sound) {
  const int count = static_cast<int>(voices.size());
  std::optional<int> free;
  int first = 0;
  int copies = 0;
  std::optional<int> firstCopy;
  for (int i = 0; i < count; ++i) {
    const VoiceState& voice = voices[i];
    if (!voice.playing && !free) free = i;
    if (voice.started < voices[first].started) first = i;
    // A copy that is fading out no longer counts, or the next play would pick it again.
    if (voice.playing && !voice.fadingOut && voice.sound == sound) {
      ++copies;
      if (!firstCopy || voice.started < voices[*firstCopy].started) firstCopy = i;
    }
  }
  VoiceChoice choice{.voice = free.value_or(first)};
  // With copies from plays 5, 7, 8 and 9 and a free voice, the new copy takes the free voice and
  // play 5 fades. If play 5 sits in the voice to be reused, the new sound replaces it there, and
  // no fade is needed.
  if (copies >= kMaxCopies && *firstCopy != choice.voice) choice.fadeOut = *firstCopy;
  return choice;
}

float OggLength(const std::filesystem::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) return 0;
  const double seconds = ov_time_total(&stream, -1);
  ov_clear(&stream);
  return static_cast<float>(std::max(seconds, 0.0));
}

// The thread is the last member, so the queues and the lock exist before it starts, and its
// destructor stops and joins it before they go.
AudioOutput::AudioOutput(std::vector<std::filesystem::path> preload)
    : toPreload(preload.begin(), preload.end()), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void AudioOutput::PlayOnce(std::filesystem::path file, float volume) {
  // The deadline is set when the call is made, so time spent behind slow decoding counts: a play
  // that waited 300 ms is dropped.
  Post([file = std::move(file), volume, deadline = std::chrono::steady_clock::now() + kMaxLateness](Mixer& mixer) {
    if (std::chrono::steady_clock::now() < deadline) mixer.PlayOnce(file, volume);
  });
}

void AudioOutput::PlayOnTrack(int track, std::filesystem::path file, float volume, bool loop) {
  if (IsTrack(track)) Post([=, file = std::move(file)](Mixer& mixer) { mixer.Play(track, file, volume, loop); });
}

void AudioOutput::StopTrack(int track) {
  if (IsTrack(track)) Post([track](Mixer&) { Mix_HaltChannel(track); });
}

void AudioOutput::SetPaused(bool paused) {
  Post([paused](Mixer&) { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); });
}

void AudioOutput::Post(Command command) {
  const std::scoped_lock lock(mutex);
  commands.push_back(std::move(command));
  wake.notify_one();
}

void AudioOutput::Run(const std::stop_token& stop) {
  // The mixer is made first, so the device opens on this thread. Without a device commands are
  // still taken out, so that the queue does not grow.
  for (Mixer mixer; const Command command = Next(stop);) {
    if (mixer.IsOpen()) command(mixer);
  }
  // SDL frees what it keeps for a thread only in threads of its own making.
  SDL_TLSCleanup();
}

AudioOutput::Command AudioOutput::Next(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  wake.wait(lock, stop, [this] { return !commands.empty() || !toPreload.empty(); });
  // Stopping comes before what is still queued, which is dropped; the empty command ends the loop
  // in Run.
  if (stop.stop_requested()) return nullptr;
  // One file a turn, so a command posted meanwhile waits for at most one preload.
  if (commands.empty()) {
    commands.push_back([file = toPreload.front()](Mixer& mixer) { mixer.Decode(file); });
    toPreload.pop_front();
  }
  Command next = std::move(commands.front());
  commands.pop_front();
  return next;
}

}  // namespace platform

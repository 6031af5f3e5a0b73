#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

class Mixer;

/// The length in seconds of an Ogg Vorbis file, without decoding it; 0 when it cannot be read.
float OggLength(const std::filesystem::path& file);

/// What one of the mixer's voices for one-shots is doing.
struct VoiceState {
  /// What it plays, or played last.
  const void* sound = nullptr;
  /// Counts the plays, so that a greater number started later.
  std::uint64_t started = 0;
  bool playing = false;
  bool fadingOut = false;
};

struct VoiceChoice {
  int voice = 0;
  /// A voice to fade out as the new sound starts, or -1.
  int fadeOut = -1;
};

/// How many copies of one sound may ring at once. More would add up to a burst, as when a big clear pops many pieces.
inline constexpr int kMaxCopies = 4;

/// Where a new play of `sound` goes: a free voice, or else the one that started first. When `sound` already rings
/// `kMaxCopies` times, its oldest copy, which is in its tail by then, fades out.
VoiceChoice ChooseVoice(std::span<const VoiceState> voices, const void* sound);

/// The audio device. It is opened, and files are decoded, on a thread of its own, so no call here ever waits. Without
/// a device every call does nothing.
class AudioOutput {
 public:
  static constexpr int kTracks = 8;
  /// The greatest volume; 1 is normal.
  static constexpr float kMaxVolume = 2;

  /// `preload` is decoded, in order, whenever there is nothing else to do.
  explicit AudioOutput(std::vector<std::filesystem::path> preload);

  void PlayOnce(std::filesystem::path file, float volume);
  void PlayOnTrack(int track, std::filesystem::path file, float volume, bool loop);
  void StopTrack(int track);
  void SetPaused(bool paused);

 private:
  using Command = std::function<void(Mixer&)>;

  void Post(Command command);
  void Run(const std::stop_token& stop);
  /// Empty when it is time to stop.
  Command Next(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Command> commands;
  std::deque<std::filesystem::path> toPreload;
  std::jthread thread;
};

}  // namespace platform

#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Mixer;

/// The length in seconds of an Ogg Vorbis file, without decoding it; 0 when it cannot be read.
float OggLength(const std::filesystem::path& file);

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

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Where sound leaves the engine. No call waits for the device, and a clip that is none plays nothing. A scripted run
/// is silent and keeps a record instead.
class Speaker {
 public:
  struct Play {
    std::string clip;
    float volume = 1;
    /// None for a one-shot.
    std::optional<int> track;
    bool loop = false;
  };

  static void PlayOnce(const AudioClip& clip, float volume);
  /// Replaces what the track was playing.
  static void PlayOnTrack(int track, const AudioClip& clip, float volume, bool loop);
  static void StopTrack(int track);
  static void SetPaused(bool paused);

  /// The latest plays of a scripted run, oldest first.
  static const std::deque<Play>& Played();
  static int TimesPlayed(std::string_view clip);
  /// The clip last started on a track; empty once the track is stopped.
  static std::string OnTrack(int track);

  /// For the frame loop: opens the device, in the background, once the first frame is under way.
  static void WarmUp();
};

}  // namespace engine

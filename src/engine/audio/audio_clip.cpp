#include "engine/audio/audio_clip.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "platform/audio.h"

namespace engine {
namespace {

struct ClipLengths : std::map<std::string, float> {};

}  // namespace

AudioClip AudioClip::FromText(std::string_view name) {
  AudioClip clip;
  clip.name = name;
  if (clip && !std::filesystem::is_regular_file(clip.File())) {
    throw DataError(fmt::format("there is no sound \"{}\"", name));
  }
  return clip;
}

float AudioClip::Length() const {
  if (name.empty()) return 0;
  const auto [entry, isNew] = Global<ClipLengths>().try_emplace(name);
  if (isNew) entry->second = platform::OggLength(File());
  return entry->second;
}

std::filesystem::path AudioClip::File() const { return Assets::File("Audio/" + name + ".ogg"); }

}  // namespace engine

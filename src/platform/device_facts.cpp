/*
 * Gathers facts about the machine from system files, the environment, SDL and OpenGL. Small
 * readers give an empty text or 0 when they find nothing, and an empty text then becomes
 * "unknown", except for the secure id, which stays empty. Both ids are hashes that take in the
 * application's id, so one machine gives different ones to different applications.
 */
#include "platform/device_facts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/digest.h"

namespace platform {
namespace {

constexpr std::string_view kUnknown = "unknown";
constexpr std::size_t kSecureIdLength = 16;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},  {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

/// What follows `key` on the first line of `file` that begins with it, without the punctuation around it.
std::string ReadValue(const char* file, std::string_view key = {}) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (!line.starts_with(key)) continue;
    // Looking from the end of the key skips the separator and an opening quote: PRETTY_NAME="Some
    // Linux" gives Some Linux. A file that is missing or has no such line gives an empty text.
    const std::size_t first = line.find_first_not_of(" \t:=\"", key.size());
    if (first == std::string::npos) break;
    return line.substr(first, line.find_last_not_of(" \t\"") + 1 - first);
  }
  return {};
}

std::string Known(std::string fact) { return fact.empty() ? std::string(kUnknown) : fact; }

std::string_view Locale() {
  // The order in which POSIX lets one variable override the next; an empty one counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

std::string GlText(GLenum name) {
  // glGetString needs a current context, so without one the fact is unknown rather than asked for.
  const GLubyte* text = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext() ? glGetString(name) : nullptr;
  return Known(text ? reinterpret_cast<const char*>(text) : "");
}

float Dpi() {
  float dpi = 0;
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

int GraphicsMegabytes() {
  const std::string text = ReadValue("/sys/class/drm/card0/device/mem_info_vram_total");
  std::uint64_t bytes = 0;
  // Leaves 0 when the text is empty or no number. The shift below turns bytes into megabytes:
  // 8589934592 becomes 8192.
  std::from_chars(text.data(), text.data() + text.size(), bytes);
  return static_cast<int>(bytes >> 20);
}

/// The machine's id must not leave it, so each application gets a hash of its own.
std::string SecureId(std::string_view applicationId) {
  const std::string machine = ReadValue("/etc/machine-id");
  // systemd writes this word before a machine has an id; hashed, it would give many machines the
  // same one.
  if (machine.empty() || machine == "uninitialized") return {};
  return Digest::Sha256Hex(fmt::format("{}:{}", machine, applicationId)).substr(0, kSecureIdLength);
}

}  // namespace

Language Language::FromLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  // "de_AT.UTF-8" is cut to de. C, POSIX and an empty locale are not two small letters and give
  // the default, English; so does a three-letter code.
  if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; })) return {};
  const auto* listed = std::ranges::find(kLanguages, code, [](const auto& language) { return language.first; });
  return {std::string(listed == std::end(kLanguages) ? "Unknown" : listed->second), std::string(code)};
}

DeviceFacts DeviceFacts::Read(std::string_view applicationId) {
  utsname system{};
  // If this fails the fields stay zeroed, and the name becomes unknown.
  uname(&system);
  DeviceFacts facts{
      .name = Known(system.nodename),
      .model = Known(ReadValue("/sys/devices/virtual/dmi/id/product_name")),
      .type = "Desktop",
      .operatingSystem =
          fmt::format("{} {} {}", system.sysname, system.release, Known(ReadValue("/etc/os-release", "PRETTY_NAME"))),
      .cpu = Known(ReadValue("/proc/cpuinfo", "model name")),
      .gpu = GlText(GL_RENDERER),
      .graphicsApi = "OpenGLES3",
      .memoryMegabytes = SDL_GetSystemRAM(),
      .graphicsMemoryMegabytes = GraphicsMegabytes(),
      .dpi = Dpi(),
      .language = Language::FromLocale(Locale()),
      .secureId = SecureId(applicationId),
  };
  // Hashed after the facts are filled in, since it takes name and model from them, "unknown"
  // included.
  facts.uniqueId = Digest::Sha1Hex(fmt::format("{}:{}:{}", facts.name, facts.model, applicationId));
  return facts;
}

}  // namespace platform

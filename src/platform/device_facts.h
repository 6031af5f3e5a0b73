#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A language as the system names it.
struct Language {
  /// In English, such as "German"; "Unknown" for one that is not listed.
  std::string name = "English";
  /// ISO 639-1, such as "de".
  std::string code = "en";

  /// From a POSIX locale such as "de_AT.UTF-8". The C locale is English.
  static Language FromLocale(std::string_view locale);
};

/// What the machine says about itself. A fact that it does not give is "unknown" or 0.
struct DeviceFacts {
  std::string name;
  std::string model;
  std::string type;
  std::string operatingSystem;
  std::string cpu;
  std::string gpu;
  std::string graphicsApi;
  int memoryMegabytes = 0;
  int graphicsMemoryMegabytes = 0;
  float dpi = 0;
  Language language;
  /// The system's own identifier of this device for one application; empty when it keeps none.
  std::string secureId;
  /// Never empty, but only as distinct as the machine's name and model.
  std::string uniqueId;

  /// The graphics facts are those of the calling thread's GL context, if it has one.
  static DeviceFacts Read(std::string_view applicationId);
};

}  // namespace platform

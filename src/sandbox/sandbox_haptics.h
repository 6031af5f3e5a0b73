/*
 * Turns haptic calls into state that can be read back: whether Prepare is in force, and the
 * requests, oldest first.
 */
#pragma once

#include <deque>

#include "platform/vendors/haptics.h"

namespace zantrix {

/// Shakes nothing, and remembers the latest requests.
class SandboxHaptics : public platform::IHaptics {
 public:
  void Prepare() override { prepared = true; }
  void Release() override { prepared = false; }
  void Play(platform::Haptic haptic) override {
    // Makes room before adding, so the size never passes 256: request 257 drops request 1.
    if (played.size() == kRemembered) played.pop_front();
    played.push_back(haptic);
  }

  bool Prepared() const { return prepared; }
  const std::deque<platform::Haptic>& Played() const { return played; }

 private:
  static constexpr std::size_t kRemembered = 256;

  bool prepared = false;
  std::deque<platform::Haptic> played;
};

}  // namespace zantrix

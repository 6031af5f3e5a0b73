/*
 * Puts off a callback by one frame and derives repeatable identifiers from the device's own ids.
 */
#include "sandbox/sandbox_support.h"

#include "engine/device/device.h"
#include "platform/digest.h"

namespace zantrix {
namespace {

// Takes the callback by value, so the suspended routine holds its own copy.
Routine AnswerNextFrame(Callback answer) {
  co_await NextFrame();
  answer();
}

}  // namespace

void AnswerLater(Callback answer) { StartRoutine(answer.GetOwner(), AnswerNextFrame(answer)); }

std::string SandboxId(std::string_view purpose) {
  const platform::DeviceFacts& facts = Device::Facts();
  const std::string hash = platform::Digest::Sha1Hex(fmt::format("{}:{}:{}", facts.secureId, facts.uniqueId, purpose));
  // Cuts the first 32 of the 40 hex digits into groups of 8, 4, 4, 4 and 12.
  return fmt::format("{}-{}-{}-{}-{}", hash.substr(0, 8), hash.substr(8, 4), hash.substr(12, 4), hash.substr(16, 4),
                     hash.substr(20, 12));
}

}  // namespace zantrix

#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace zantrix {

/// Runs a sandbox's answer in the next frame, since a real service never answers inside the call.
void AnswerLater(Callback answer);

/// An identifier in the form of a UUID that stays the same for one purpose on one machine.
std::string SandboxId(std::string_view purpose);

/// Adds to a sandbox's record of calls, which keeps only the latest so that a long run does not grow it.
template <class Call>
void Remember(std::deque<Call>& calls, Call call) {
  constexpr std::size_t kRemembered = 256;
  if (calls.size() == kRemembered) calls.pop_front();
  calls.push_back(std::move(call));
}

}  // namespace zantrix

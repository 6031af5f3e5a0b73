/*
 * Filters lines by level, then gives each one with its prefix to both the history and standard
 * error.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>

#include "platform/log_history.h"

namespace platform {
namespace {

// Atomic because any thread may log while another switches it.
std::atomic<bool> verboseLog = false;

std::string_view Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Info:
      return "";
    case Log::Level::Warning:
      return "warning: ";
    case Log::Level::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::SetVerbose(bool verbose) { verboseLog = verbose; }

bool Log::Verbose() { return verboseLog; }

void Log::Write(Level level, std::string_view line) {
  // Checked again for direct callers; the templates test it earlier to spare the formatting.
  if (level != Level::Error && !Verbose()) return;
  const std::string entry = fmt::format("{}{}", Prefix(level), line);
  LogHistory::Add(entry);
  // One write per line, so that threads do not interleave.
  std::fputs((entry + '\n').c_str(), stderr);
}

}  // namespace platform

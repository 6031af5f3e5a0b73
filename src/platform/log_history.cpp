#include "platform/log_history.h"

#include <deque>
#include <mutex>

namespace platform {
namespace {

struct History {
  std::mutex mutex;
  std::deque<std::string> lines;
};

/// Never destroyed, since a thread may log while the process ends.
History& TheHistory() {
  static History& history = *new History;
  return history;
}

}  // namespace

void LogHistory::Add(std::string line) {
  History& history = TheHistory();
  const std::scoped_lock lock(history.mutex);
  history.lines.push_back(std::move(line));
  if (history.lines.size() > kCapacity) history.lines.pop_front();
}

std::vector<std::string> LogHistory::Lines() {
  History& history = TheHistory();
  const std::scoped_lock lock(history.mutex);
  return {history.lines.begin(), history.lines.end()};
}

}  // namespace platform

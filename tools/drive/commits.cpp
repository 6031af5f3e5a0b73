/*
 * Mirrors the store's running commit number into an atomic, after first checking it against the
 * number at which to kill.
 */
#include "drive/commits.h"

#include <atomic>
#include <csignal>

#include "platform/store.h"

namespace zantrix {
namespace {

std::atomic<long> counted = 0;

}  // namespace

void CountCommits(std::optional<long> killAt) {
  platform::Store::WatchCommits([killAt](long count) {
    if (killAt && count >= *killAt) std::raise(SIGKILL);
    counted = count;
  });
}

long CommitsSoFar() { return counted; }

}  // namespace zantrix

/*
 * Gathers the durations that the benchmarks take and sums them up, and sets up the player they
 * start with. Quantiles sort the stored values in place, so the order of arrival is lost.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "drive/driver.h"

namespace zantrix {

/// Durations, in milliseconds.
class Samples {
 public:
  using Clock = std::chrono::steady_clock;

  void Add(Clock::duration duration) { values.push_back(std::chrono::duration<double, std::milli>(duration).count()); }
  template <class Work>
  void Time(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    Add(Clock::now() - start);
  }

  double Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }
  double Median() { return Quantile(0.5); }
  double Longest() { return Quantile(1); }
  // Takes a stored value, without interpolating: of 10 samples, a share of 0.5 gives index 4.5,
  // cut to 4, the fifth smallest. Needs at least one sample.
  double Quantile(double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
  }

 private:
  std::vector<double> values;
};

/// A player at `level` whom no server answers.
inline DriverOptions PlayerAt(int level) {
  return {.application = {.settings = kNoServer, .seed = 1}, .record = {fmt::format("level={}", level)}};
}

}  // namespace zantrix

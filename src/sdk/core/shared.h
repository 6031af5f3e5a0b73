#pragma once

#include <mutex>
#include <utility>

namespace varnok {

/// A value that any thread may read and replace.
template <class T>
class Shared {
 public:
  T Get() const {
    const std::lock_guard lock(mutex);
    return value;
  }
  void Set(T newValue) {
    const std::lock_guard lock(mutex);
    value = std::move(newValue);
  }

 private:
  mutable std::mutex mutex;
  T value{};
};

}  // namespace varnok

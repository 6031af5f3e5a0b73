#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace varnok {

template <class K, class Compare>
class LockMap;

/// Holds the lock of one key until it is destroyed, which must be on the thread that took it.
template <class K, class Compare = std::less<K>>
class [[nodiscard]] LockKey {
 public:
  LockKey(LockKey&& other) noexcept : lockMap(std::exchange(other.lockMap, nullptr)), key(std::move(other.key)) {}
  ~LockKey() {
    if (lockMap) lockMap->Unlock(key);
  }

 private:
  friend class LockMap<K, Compare>;
  LockKey(LockMap<K, Compare>& lockMap, K key) : lockMap(&lockMap), key(std::move(key)) {}

  LockMap<K, Compare>* lockMap;
  K key;
};

/// Holds the barrier of a `LockMap` until it is destroyed.
template <class K, class Compare = std::less<K>>
class [[nodiscard]] LockAllKey {
 public:
  LockAllKey(const LockAllKey&) = delete;
  ~LockAllKey() { lockMap.UnlockAll(); }

 private:
  friend class LockMap<K, Compare>;
  explicit LockAllKey(LockMap<K, Compare>& lockMap) : lockMap(lockMap) {}

  LockMap<K, Compare>& lockMap;
};

/// A re-entrant lock for each key, kept only while it is held, and a barrier across all of them.
template <class K, class Compare = std::less<K>>
class LockMap {
 public:
  std::optional<LockKey<K, Compare>> TryLock(const K& key) {
    const std::lock_guard lock(mutex);
    if (!Grant(key)) return std::nullopt;
    return LockKey<K, Compare>(*this, key);
  }

  LockKey<K, Compare> Lock(const K& key) {
    std::unique_lock lock(mutex);
    released.wait(lock, [&] { return Grant(key); });
    return {*this, key};
  }

  /// Keeps newcomers out and waits until no key is held, so the caller must not hold one.
  LockAllKey<K, Compare> LockAll() {
    std::unique_lock lock(mutex);
    ++barriers;
    released.wait(lock, [this] { return held.empty(); });
    return LockAllKey<K, Compare>(*this);
  }

 private:
  friend class LockKey<K, Compare>;
  friend class LockAllKey<K, Compare>;

  struct Holder {
    std::thread::id threadId;
    int codeDepth = 0;
  };

  bool Grant(const K& key) {
    const std::thread::id self = std::this_thread::get_id();
    // The barrier is waiting for those who hold a key, so it must not make them wait.
    const auto isSelf = [self](const auto& entry) { return entry.second.threadId == self; };
    if (barriers > 0 && std::ranges::none_of(held, isSelf)) return false;
    Holder& holder = held.try_emplace(key, Holder{self}).first->second;
    if (holder.threadId != self) return false;
    ++holder.codeDepth;
    return true;
  }

  void Unlock(const K& key) {
    const std::lock_guard lock(mutex);
    const auto entry = held.find(key);
    if (--entry->second.codeDepth > 0) return;
    held.erase(entry);
    released.notify_all();
  }

  void UnlockAll() {
    const std::lock_guard lock(mutex);
    --barriers;
    released.notify_all();
  }

  std::mutex mutex;
  std::condition_variable released;
  std::map<K, Holder, Compare> held;
  int barriers = 0;
};

}  // namespace varnok

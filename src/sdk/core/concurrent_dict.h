#pragma once

#include <concepts>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "sdk/core/lock_map.h"

namespace varnok {

/// A map for any thread. An operation that reads, decides and writes holds the lock of its one key meanwhile, so its
/// function may use the map again but must not call `Clear`. Plain reads never wait for such a function.
///
/// Where `V` is a pointer or an optional, a function that returns an empty one leaves the key absent.
template <class K, class V, class Compare = std::less<K>>
class VConcurrentDict {
 public:
  using Entries = std::map<K, V, Compare>;

  VConcurrentDict() = default;
  explicit VConcurrentDict(Entries entries) : entries(std::move(entries)) {}

  std::optional<V> TryGet(const K& key) const {
    const std::lock_guard lock(mutex);
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::optional<V>() : std::optional<V>(std::in_place, entry->second);
  }
  /// Throws `std::out_of_range` for an absent key.
  V At(const K& key) const {
    const std::lock_guard lock(mutex);
    return entries.at(key);
  }
  V GetOrDefault(const K& key, V orDefault) const { return TryGet(key).value_or(std::move(orDefault)); }
  bool ContainsKey(const K& key) const {
    const std::lock_guard lock(mutex);
    return entries.contains(key);
  }
  std::size_t Count() const {
    const std::lock_guard lock(mutex);
    return entries.size();
  }
  bool IsEmpty() const { return Count() == 0; }
  Entries Snapshot() const {
    const std::lock_guard lock(mutex);
    return entries;
  }

  /// Stores and returns `function(present, value)`; an absent value is `V{}`.
  template <std::invocable<bool, V> Function>
  V Compute(const K& key, Function function) {
    const auto keyLock = lockMap.Lock(key);
    std::optional<V> stored = TryGet(key);
    const bool present = stored.has_value();
    return Keep(key, function(present, std::move(stored).value_or(V{})));
  }

  /// Returns whether the key was present; with a function that returns a value, also that value, which is stored.
  template <std::invocable<V> Function>
  auto ComputeIfPresent(const K& key, Function ifPresent) {
    const auto keyLock = lockMap.Lock(key);
    std::optional<V> stored = TryGet(key);
    if constexpr (std::is_void_v<std::invoke_result_t<Function, V>>) {
      if (stored) ifPresent(std::move(*stored));
      return stored.has_value();
    } else {
      return stored ? std::pair(true, Keep(key, ifPresent(std::move(*stored)))) : std::pair(false, V{});
    }
  }

  /// Returns whether the key was absent; with a function that returns a value, also the value that the key now has.
  template <std::invocable Function>
  auto ComputeIfAbsent(const K& key, Function ifAbsent) {
    const auto keyLock = lockMap.Lock(key);
    std::optional<V> stored = TryGet(key);
    if constexpr (std::is_void_v<std::invoke_result_t<Function>>) {
      if (!stored) ifAbsent();
      return !stored;
    } else {
      return stored ? std::pair(false, std::move(*stored)) : std::pair(true, Keep(key, ifAbsent()));
    }
  }

  V GetOrSet(const K& key, V orSet) {
    if (std::optional<V> stored = TryGet(key)) return std::move(*stored);
    const auto keyLock = lockMap.Lock(key);
    if (std::optional<V> stored = TryGet(key)) return std::move(*stored);
    Set(key, orSet);
    return orSet;
  }

  /// Stores the value only under a key that is present.
  bool Replace(const K& key, V value) {
    return ContainsKey(key) && ComputeIfPresent(key, [&](const V&) { Set(key, std::move(value)); });
  }

  bool Contains(const K& key, const V& value) {
    const auto keyLock = lockMap.Lock(key);
    const std::optional<V> stored = TryGet(key);
    return stored && *stored == value;
  }

  /// Inserts or replaces.
  void Set(const K& key, V value) {
    const auto keyLock = lockMap.Lock(key);
    const std::lock_guard lock(mutex);
    entries.insert_or_assign(key, std::move(value));
  }

  bool Remove(const K& key) {
    const auto keyLock = lockMap.Lock(key);
    const std::lock_guard lock(mutex);
    return entries.erase(key) > 0;
  }

  /// Waits for the operations under way, and returns what it removed.
  Entries Clear() {
    const auto barrier = lockMap.LockAll();
    const std::lock_guard lock(mutex);
    return std::exchange(entries, {});
  }

 private:
  static bool IsNone(const V& value) {
    if constexpr (requires { *value; }) {
      return !value;
    } else {
      return false;
    }
  }

  V Keep(const K& key, V value) {
    if (IsNone(value)) {
      Remove(key);
    } else {
      Set(key, value);
    }
    return value;
  }

  LockMap<K, Compare> lockMap;
  mutable std::mutex mutex;
  Entries entries;
};

template <class K, class V, class Compare = std::less<K>>
using VConcurrentDictionary = VConcurrentDict<K, V, Compare>;

}  // namespace varnok

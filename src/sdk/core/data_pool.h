#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/core/concurrent_dict.h"
#include "sdk/core/file.h"
#include "sdk/core/singleton.h"

namespace varnok {

/// The SDK's small persistent facts, as JSON texts by key. They change in memory, on any thread, and reach the file
/// at each stop, and whenever an owner that cannot wait for the stop asks. A stored text that does not convert to the
/// type asked for counts as absent. A damaged file gives up only the entries that cannot be read, and says which.
///
/// A function given to a `Compute...` operation runs under the lock of its key.
class VDataPool : public VSingleton<VDataPool> {
 public:
  static constexpr auto kDataFile = "Sdk/Data";

  VDataPool();

  bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }
  void Delete(const std::string& key) { cache.Remove(key); }
  /// Writes the file. Main thread.
  void SaveData(platform::Files::Flush flush = platform::Files::Flush::Now) const;

  template <class T>
  void Save(const std::string& key, const T& value) {
    SaveJsonText(key, JsonUtil::ToJson(value));
  }
  /// For a caller that has made the value's JSON itself.
  void SaveJsonText(const std::string& key, std::string text) { cache.Set(key, std::move(text)); }
  /// The stored JSON as it stands.
  std::optional<std::string> JsonTextOf(const std::string& key) const { return cache.TryGet(key); }

  template <class T>
  T GetOrDefault(const std::string& key, T defaultValue) const {
    return Read<T>(key).value_or(std::move(defaultValue));
  }

  template <class T>
  T GetOrSet(const std::string& key, T valueIfNotExist) {
    return ComputeIfAbsent<T>(key, [&] { return std::move(valueIfNotExist); }).second;
  }

  /// Stores and returns `function(present, value)`; an absent value is `T{}`.
  template <class T, std::invocable<bool, T> Function>
  T Compute(const std::string& key, Function function) {
    T result{};
    cache.Compute(key, [&](bool, const std::string&) {
      std::optional<T> stored = ReadOrTell<T>(key);
      const bool present = stored.has_value();
      result = function(present, std::move(stored).value_or(T{}));
      return JsonUtil::ToJson(result);
    });
    return result;
  }

  /// Returns whether the key was present; with a function that returns a value, also that value, which is stored.
  /// The key is deleted when its text does not convert or the function throws.
  template <class T, std::invocable<T> Function>
  auto ComputeIfPresent(const std::string& key, Function ifPresent) {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, T>>) {
      return cache.ComputeIfPresent(key, [&](const std::string& text) {
        try {
          ifPresent(JsonUtil::FromJson<T>(text));
        } catch (const std::exception&) {
          Delete(key);
        }
      });
    } else {
      T result{};
      const bool present = ComputeIfPresent<T>(key, [&](T value) { Save(key, result = ifPresent(std::move(value))); });
      return std::pair(present, std::move(result));
    }
  }

  /// Returns whether the value was computed now, and the value.
  template <class T, std::invocable Function>
  std::pair<bool, T> ComputeIfAbsent(const std::string& key, Function ifAbsent) {
    std::pair<bool, T> result;
    cache.Compute(key, [&](bool, std::string text) {
      std::optional<T> stored = ReadOrTell<T>(key);
      result = {!stored, stored ? std::move(*stored) : T(ifAbsent())};
      return stored ? std::move(text) : JsonUtil::ToJson(result.second);
    });
    return result;
  }

  /// For a computation that stores what it wants itself.
  void ComputeIfAbsent(const std::string& key, const std::function<void()>& computation) {
    cache.ComputeIfAbsent(key, computation);
  }

 private:
  void Salvage(std::string_view text);

  template <class T>
  std::optional<T> Read(const std::string& key) const {
    return JsonUtil::TryFromJson<T>(cache.TryGet(key));
  }
  /// As `Read`, for a value about to be replaced: one that is there but cannot be read is named in the log as lost.
  template <class T>
  std::optional<T> ReadOrTell(const std::string& key) const {
    const std::optional<std::string> text = cache.TryGet(key);
    std::optional<T> value = JsonUtil::TryFromJson<T>(text);
    // A null is what an empty optional is stored as.
    if (text && !value && *text != "null") TellOfUnreadable(key);
    return value;
  }
  void TellOfUnreadable(const std::string& key) const;

  const VFile file{kDataFile};
  VConcurrentDict<std::string, std::string> cache;
};

}  // namespace varnok

#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order in which they were added, for data whose order has a meaning.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

  Value& operator[](const Key& key) {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found == entries.end() ? entries.emplace_back(key, Value{}).second : found->second;
  }
  /// Null when there is no such key.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

}  // namespace engine

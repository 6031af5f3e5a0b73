#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace varnok {

/// A first-in-first-out queue for any thread. Every operation is atomic.
template <class T>
class VQueue {
 public:
  void Enqueue(T item) {
    const std::lock_guard lock(mutex);
    items.push_back(std::move(item));
  }

  template <class Collection>
  void EnqueueAll(const Collection& collection) {
    const std::lock_guard lock(mutex);
    items.insert(items.end(), std::begin(collection), std::end(collection));
  }

  std::optional<T> TryDequeue() {
    const std::lock_guard lock(mutex);
    if (items.empty()) return std::nullopt;
    std::optional<T> head = std::move(items.front());
    items.pop_front();
    return head;
  }

  /// Empties the queue and returns its items, oldest first.
  std::vector<T> Clear() {
    const std::lock_guard lock(mutex);
    std::vector<T> drained(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    items.clear();
    return drained;
  }

  /// Removes the first item that is equal, if there is one.
  void Remove(const T& item) {
    const std::lock_guard lock(mutex);
    if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
  }

  std::size_t Count() const {
    const std::lock_guard lock(mutex);
    return items.size();
  }

  std::vector<T> Snapshot() const {
    const std::lock_guard lock(mutex);
    return {items.begin(), items.end()};
  }

 protected:
  mutable std::mutex mutex;
  std::deque<T> items;
};

/// A queue whose `Enqueue` first drops the oldest item when more than `maxSize` wait. `EnqueueAll` drops nothing.
template <class T>
class VLimitQueue : public VQueue<T> {
 public:
  explicit VLimitQueue(std::size_t maxSize) : maxSize(maxSize) {}

  /// Returns the item that it dropped.
  std::optional<T> Enqueue(T item) {
    const std::lock_guard lock(this->mutex);
    std::optional<T> dropped;
    if (this->items.size() > maxSize) {
      dropped = std::move(this->items.front());
      this->items.pop_front();
    }
    this->items.push_back(std::move(item));
    return dropped;
  }

 private:
  const std::size_t maxSize;
};

}  // namespace varnok

/*
 * Keeps a vector sorted by priority and then arrival, so that the front entry is the next to
 * leave. Public methods take the mutex once and call the private helpers, which rely on that lock;
 * the mutex is not recursive, so a helper must not call a public method. Finding, inserting and
 * removing an entry may each touch the whole vector, so the cost grows with the length.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/error.h"

namespace base {

/// The smallest key leaves first, and equal keys in order of arrival. Safe from several threads.
/// Asking for an item that is not there throws `InvalidOperationException`.
template <class T>
class SimplePriorityQueue {
public:
    void Enqueue(T item, float priority) {
        const std::lock_guard lock(mutex);
        Insert({std::move(item), priority, ++arrivals});
    }

    T Dequeue() {
        const std::lock_guard lock(mutex);
        if (entries.empty()) throw InvalidOperationException("Cannot call Dequeue() on an empty queue");
        // The remaining entries each shift down one place.
        return Take(entries.begin()).item;
    }

    bool Contains(const T& item) const {
        const std::lock_guard lock(mutex);
        return std::ranges::find(entries, item, &Entry::item) != entries.end();
    }

    float GetPriority(const T& item) const {
        const std::lock_guard lock(mutex);
        return Require(item)->priority;
    }

    /// The item keeps its time of arrival.
    void UpdatePriority(const T& item, float priority) {
        const std::lock_guard lock(mutex);
        // Taken out and inserted again, since changing the priority in place would break the sort.
        // With A at 1 and then B at 2, moving A to 2 leaves it ahead of B. A missing item throws
        // before anything has changed.
        Entry entry = Take(Require(item));
        entry.priority = priority;
        Insert(std::move(entry));
    }

    std::size_t Count() const {
        const std::lock_guard lock(mutex);
        return entries.size();
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        // The arrival counter runs on, so numbers are not reused.
        entries.clear();
    }

    /// A copy of the items in the order they would leave.
    std::vector<T> Items() const {
        const std::lock_guard lock(mutex);
        std::vector<T> items;
        for (const Entry& entry : entries) items.push_back(entry.item);
        return items;
    }

private:
    struct Entry {
        T item;
        float priority;
        unsigned long long arrival;

        // Pairs compare by priority first: (2, 5) leaves before (2, 9), and both before (3, 1). A
        // priority must not be NaN, which has no place in this order.
        auto Rank() const { return std::pair(priority, arrival); }
    };
    using Position = typename std::vector<Entry>::const_iterator;

    void Insert(Entry entry) {
        // The search is binary and relies on the entries being sorted already.
        const auto place = std::ranges::upper_bound(entries, entry.Rank(), {}, &Entry::Rank);
        entries.insert(place, std::move(entry));
    }

    Entry Take(Position position) {
        // A Position is a const iterator; the index leads back to an entry that can be moved from.
        Entry entry = std::move(entries[position - entries.cbegin()]);
        entries.erase(position);
        return entry;
    }

    // Among equal items this finds the one that would leave first, so GetPriority and
    // UpdatePriority act on that one. The result holds only until the vector changes.
    Position Require(const T& item) const {
        const auto found = std::ranges::find(entries, item, &Entry::item);
        if (found == entries.end()) throw InvalidOperationException("The item is not in the queue");
        return found;
    }

    mutable std::mutex mutex;
    std::vector<Entry> entries;
    unsigned long long arrivals = 0;
};

}  // namespace base

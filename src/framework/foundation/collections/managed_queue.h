#pragma once

#include <algorithm>
#include <list>

#include "base/error.h"

namespace Quorvel {

/// A first-in, first-out queue whose waiting items can be searched and withdrawn.
template <class T>
class ManagedQueue {
public:
    std::list<T> List;  ///< Oldest first.

    void Enqueue(T item) { List.push_back(std::move(item)); }

    /// Throws when the queue is empty, as does `Dequeue`.
    const T& Peek() const {
        if (List.empty()) throw base::InvalidOperationException("The queue is empty.");
        return List.front();
    }

    T Dequeue() {
        T item = Peek();
        List.pop_front();
        return item;
    }

    /// Removes the first equal item.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(List, item);
        if (found == List.end()) return false;
        List.erase(found);
        return true;
    }

    void RemoveAllMatching(auto predicate) { List.remove_if(predicate); }
    bool Contains(const T& item) const { return std::ranges::find(List, item) != List.end(); }
    void Clear() { List.clear(); }
    int Count() const { return static_cast<int>(List.size()); }

    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
};

}  // namespace Quorvel

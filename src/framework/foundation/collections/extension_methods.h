#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "base/random.h"

// Helpers for lists.
namespace Quorvel::ExtensionMethods {

/// Each item after all that `dependencies` gives for it, otherwise in source order. With `describe`, a cycle
/// throws an error that names the item met again; without, it is broken there.
template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies,
                               std::type_identity_t<std::string (*)(const T&)> describe = nullptr) {
    std::vector<T> sorted;
    std::set<T> visited;
    const auto visit = [&](const auto& self, const T& item) -> void {
        if (visited.insert(item).second) {
            for (const T& dependency : dependencies(item)) self(self, dependency);
            sorted.push_back(item);
        } else if (describe && std::ranges::find(sorted, item) == sorted.end()) {
            throw base::Error(base::Format("Cyclic dependency found on item '{0}'", describe(item)));
        }
    };
    for (const T& item : source) visit(visit, item);
    return sorted;
}

/// The first item of each key, in source order.
template <class T, class KeyOf>
std::vector<T> DistinctBy(const std::vector<T>& source, KeyOf keyOf) {
    std::set<std::decay_t<std::invoke_result_t<KeyOf, const T&>>> seen;
    std::vector<T> distinct;
    for (const T& item : source) {
        if (seen.insert(std::invoke(keyOf, item)).second) distinct.push_back(item);
    }
    return distinct;
}

/// A list of exactly that item.
template <class T>
std::vector<T> Yield(T item) {
    return {std::move(item)};
}

/// Throws for an index outside the list.
template <class T>
void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

/// The default value for an empty list, as with `PickRandom`.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

template <class T>
T PickRandom(const std::vector<T>& list, base::RandomGenerator& random = base::Random()) {
    return list.empty() ? T() : list[random.Range(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list, base::RandomGenerator& random = base::Random()) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        Swap(list, random.Range(0, count), count - 1);
    }
}

}  // namespace Quorvel::ExtensionMethods

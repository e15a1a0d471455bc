#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "base/error.h"

namespace base {

/// A map that iterates in insertion order. Lookup and insertion take logarithmic time, removal linear.
/// As with a vector, a change invalidates pointers and iterators. Never change a key through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }

    /// Null when absent.
    template <class K>
    const Value* Find(const K& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// Throws `KeyNotFoundException` when absent.
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundException("The given key was not present in the map.");
    }

    /// Keeps an existing value and then answers false.
    bool TryAdd(const Key& key, Value value) {
        const bool added = positions.try_emplace(key, entries.size()).second;
        if (added) entries.emplace_back(key, std::move(value));
        return added;
    }

    /// An existing key keeps its place.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }

    /// Adds a default value when absent.
    Value& operator[](const Key& key) {
        if (!Contains(key)) TryAdd(key, Value());
        return *Find(key);
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + removed);
        for (auto& [_, position] : positions) position -= position > removed;
        return true;
    }

    void clear() { *this = {}; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
    std::map<Key, std::size_t, std::less<>> positions;
};

}  // namespace base

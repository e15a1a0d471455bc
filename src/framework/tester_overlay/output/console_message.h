#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/log.h"

namespace Quorvel::VazezaDID::Output {

/// One captured line of the engine log, or one line of a replayed file.
struct ConsoleMessage {
    std::string message;
    base::LogType type = base::LogType::Log;
    /// Live messages count from 1 per panel, replayed lines from 1 per file.
    int sequenceNumber = 0;
};

/// A list that forgets its oldest items in chunks once it holds more than its capacity and a chunk.
template <class T>
class LimitedList {
public:
    /// A capacity of 0 or less keeps everything.
    LimitedList(int capacity, int removeOverlap) : capacity(capacity), removeOverlap(removeOverlap) {}

    void Add(T item) {
        list.push_back(std::move(item));
        if (capacity > 0 && Count() > capacity + removeOverlap) {
            list.erase(list.begin(), list.begin() + std::max(removeOverlap, 0));
        }
    }
    void Clear() { list.clear(); }
    /// Drops the oldest `count`.
    void RemoveFirst(int count) { list.erase(list.begin(), list.begin() + std::min(count, Count())); }
    int Count() const { return static_cast<int>(list.size()); }
    const T& operator[](int index) const { return list[index]; }
    std::span<const T> Items() const { return list; }

private:
    int capacity;
    int removeOverlap;
    std::vector<T> list;
};

class MessageList : public LimitedList<ConsoleMessage> {
public:
    MessageList(int capacity, int removeOverlap) : LimitedList(capacity, removeOverlap) {}
    /// Each line becomes an ordinary message numbered by its place, from 1; nothing is dropped.
    explicit MessageList(std::span<const std::string> lines);
};

}  // namespace Quorvel::VazezaDID::Output

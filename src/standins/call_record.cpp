/*
 * Keeps a bounded log of calls: at 512 lines, the oldest is dropped before a new one goes in,
 * under a lock that adding and taking share.
 */
#include "standins/call_record.h"

#include <utility>

namespace standins {

void CallRecord::Add(std::string call) {
    constexpr std::size_t Capacity = 512;
    const std::lock_guard lock(mutex);
    if (calls.size() == Capacity) calls.pop_front();
    calls.push_back(std::move(call));
}

std::deque<std::string> CallRecord::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(calls, {});
}

}  // namespace standins

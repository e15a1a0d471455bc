#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace standins {

/// The latest calls that a stand-in received, oldest first, one line each.
class CallRecord {
public:
    /// Safe from any thread; read the calls only once those have finished.
    void Add(std::string call);
    const std::deque<std::string>& Calls() const { return calls; }
    /// Gives the calls and forgets them.
    std::deque<std::string> Take();

private:
    std::mutex mutex;
    std::deque<std::string> calls;
};

}  // namespace standins

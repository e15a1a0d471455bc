#pragma once

#include <deque>
#include <string>

namespace standins {

/// The latest calls that a stand-in received, oldest first, one line each.
class CallRecord {
public:
    void Add(std::string call);
    const std::deque<std::string>& Calls() const { return calls; }

private:
    std::deque<std::string> calls;
};

}  // namespace standins

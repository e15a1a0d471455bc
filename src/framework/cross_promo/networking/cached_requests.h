#pragma once

#include <optional>
#include <set>
#include <string>

namespace Quorvel::CrossPromo {

/// A few tracking addresses that could not be delivered, waiting to be sent again.
class CachedRequests {
public:
    static constexpr std::size_t Size = 15;

    /// Drops the address when the set is full.
    void AddRequest(const std::string& url) {
        if (requests.size() < Size) requests.insert(url);
    }

    void RemoveRequest(const std::string& url) { requests.erase(url); }

    std::optional<std::string> ConsumeRequest() {
        if (requests.empty()) return std::nullopt;
        return std::move(requests.extract(requests.begin()).value());
    }

private:
    std::set<std::string> requests;
};

}  // namespace Quorvel::CrossPromo

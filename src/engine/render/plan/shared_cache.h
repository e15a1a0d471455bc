#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

/// Keeps something made from a shared object for as long as others use that object.
template <class Source, class Product>
class SharedCache {
public:
    /// Default-constructed at first. It stays at its address until it is swept.
    Product& operator[](const std::shared_ptr<const Source>& source) {
        Entry& entry = entries[source.get()];
        if (!entry.source) entry.source = source;
        return entry.product;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& item) { return item.second.source.use_count() == 1; });
    }

private:
    struct Entry {
        std::shared_ptr<const Source> source;
        Product product;
    };

    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace engine

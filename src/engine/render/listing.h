#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "base/runtime.h"

namespace engine {

/// As a member of a component, keeps it on a list of its kind, so that drawing never searches the tree.
template <class T>
class Listing {
public:
    explicit Listing(T* owner) : owner(owner) { list->push_back(owner); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { Leave(); }

    /// Oldest first, inactive ones included.
    static std::span<T* const> All() { return *base::Static<Shared>().list; }

    void MoveToEnd() {
        Leave();
        list->push_back(owner);
    }

private:
    using List = std::vector<T*>;
    /// Shared with the members, which may outlast the runtime's statics.
    struct Shared {
        std::shared_ptr<List> list = std::make_shared<List>();
    };

    void Leave() { list->erase(std::find(list->rbegin(), list->rend(), owner).base() - 1); }

    T* owner;
    std::shared_ptr<List> list = base::Static<Shared>().list;
};

}  // namespace engine

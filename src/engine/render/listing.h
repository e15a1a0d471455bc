#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "base/lifetime.h"
#include "base/runtime.h"

namespace engine {

template <class T>
class ListingChanges;

/// As a member of a component, keeps it on a list of its kind, so that drawing never searches the tree.
template <class T>
class Listing {
public:
    explicit Listing(T* owner) : owner(owner) {
        shared->members.push_back(owner);
        NoteChange();
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() {
        Leave();
        Tell({});
    }

    /// Oldest first, inactive ones included.
    static std::span<T* const> All() { return base::Static<Handle>().shared->members; }

    void MoveToEnd() {
        Leave();
        shared->members.push_back(owner);
    }

    /// Tells every `ListingChanges<T>` that the owner has changed. Coming and going tell them unasked.
    void NoteChange() { Tell(owner->Life()); }

private:
    friend class ListingChanges<T>;

    /// Shared with the members and readers, which may outlast the runtime's statics.
    struct Shared {
        std::vector<T*> members;
        std::vector<ListingChanges<T>*> readers;
    };
    struct Handle {
        std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    };

    void Leave() {
        auto& members = shared->members;
        members.erase(std::find(members.rbegin(), members.rend(), owner).base() - 1);
    }

    void Tell(const base::LifeToken& life) {
        for (ListingChanges<T>* reader : shared->readers) reader->Add(owner, life);
    }

    T* owner;
    std::shared_ptr<Shared> shared = base::Static<Handle>().shared;
};

/// Keeps, for one reader, the members of a listing that have come, changed or gone since it last looked, so
/// that it need not look at the others. It starts by asking for a look at all of them, and asks again when it
/// has been left unread so long that it holds as many changes as there are members.
template <class T>
class ListingChanges {
public:
    /// Once the member has gone, `member` is only a name for it: a new member may have its address.
    struct Change {
        T* member;
        base::LifeToken life;
    };

    ListingChanges() { shared->readers.push_back(this); }
    ListingChanges(const ListingChanges&) = delete;
    ListingChanges& operator=(const ListingChanges&) = delete;
    ~ListingChanges() { std::erase(shared->readers, this); }

    /// True when the reader must look at every member of `Listing<T>::All()` instead of the changes.
    bool MustReadAll() {
        if (const auto& current = base::Static<typename Listing<T>::Handle>().shared; current != shared) {
            std::erase(shared->readers, this);
            shared = current;
            shared->readers.push_back(this);
            Lose();
        }
        return lost;
    }
    /// Oldest first; a member may come more than once. Empty while `MustReadAll`.
    std::span<const Change> Changes() const { return changes; }
    /// Starts afresh, once all has been read.
    void Clear() {
        changes.clear();
        lost = false;
    }

private:
    friend class Listing<T>;

    void Add(T* member, const base::LifeToken& life) {
        if (lost) return;
        if (changes.size() >= shared->members.size()) return Lose();
        changes.push_back({member, life});
    }

    void Lose() {
        changes.clear();
        lost = true;
    }

    std::shared_ptr<typename Listing<T>::Shared> shared = base::Static<typename Listing<T>::Handle>().shared;
    std::vector<Change> changes;
    bool lost = true;
};

}  // namespace engine

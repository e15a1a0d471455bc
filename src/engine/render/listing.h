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
        Join();
        NoteChange();
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() {
        Leave();
        Tell({});
    }

    /// Oldest first, inactive ones included.
    static std::span<T* const> All() {
        Shared& shared = *base::Static<Handle>().shared;
        shared.Close();
        return shared.members;
    }

    void MoveToEnd() {
        Leave();
        Join();
    }

    /// Tells every `ListingChanges<T>` that the owner has changed. Coming and going tell them unasked.
    void NoteChange() { Tell(owner->Life()); }

private:
    friend class ListingChanges<T>;

    /// Shared with the members and readers, which may outlast the runtime's statics.
    struct Shared {
        /// Null where one has left since the gaps were last closed: taking each out at once would move all
        /// that came after it, and thousands that go together, as the boxes of a lot when the game ends,
        /// would take time that grows with the square of their number.
        std::vector<T*> members;
        std::vector<Listing*> listings;  ///< Those of `members`, in the same places.
        std::size_t gaps = 0;
        std::vector<ListingChanges<T>*> readers;

        void Close() {
            if (gaps == 0) return;
            std::size_t kept = 0;
            for (std::size_t place = 0; place < members.size(); ++place) {
                if (!members[place]) continue;
                members[kept] = members[place];
                listings[kept] = listings[place];
                listings[kept]->place = kept;
                ++kept;
            }
            members.resize(kept);
            listings.resize(kept);
            gaps = 0;
        }
    };
    struct Handle {
        std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    };

    void Join() {
        place = shared->members.size();
        shared->members.push_back(owner);
        shared->listings.push_back(this);
    }

    void Leave() {
        Shared& list = *shared;
        list.members[place] = nullptr;
        list.listings[place] = nullptr;
        ++list.gaps;
        // The gaps are closed once they are half of the list, so that each costs about as much as its own
        // coming did.
        if (2 * list.gaps > list.members.size()) list.Close();
    }

    void Tell(const base::LifeToken& life) {
        for (ListingChanges<T>* reader : shared->readers) reader->Add(owner, life);
    }

    T* owner;
    std::shared_ptr<Shared> shared = base::Static<Handle>().shared;
    std::size_t place = 0;  ///< In the list's members.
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

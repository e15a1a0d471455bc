#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

namespace base {

/// A few threads kept for work that falls into many small items that do not depend on each other. The thread
/// that hands the work out takes part, so a team of one does everything in place.
class Team {
public:
    /// As many as there are cores, up to `most`.
    static unsigned Fitting(unsigned most);

    /// Throws `std::system_error` when the system cannot start that many threads; none of them runs on.
    explicit Team(unsigned size);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    unsigned Size() const { return size; }

    /// Calls `work(member, index)` for each index below `count`, and returns when all calls have. `member` is
    /// below `Size()`, and no two calls run at once with the same one, so it may pick scratch space. Items
    /// are handed out `grain` at a time. An exception ends the work early and is thrown again here.
    template <class Work>
    void ForEach(std::size_t count, std::size_t grain, Work&& work) {
        const Job job{count, grain, &work, [](void* context, unsigned member, std::size_t index) {
                          (*static_cast<Work*>(context))(member, index);
                      }};
        Run(job);
    }

    /// Calls `produce(member, index, part)` for each index below `count`, `grain` indices sharing a part, and
    /// appends the parts to `gathered` in the order of the indices. `parts` holds the parts between calls, so
    /// that their memory is kept.
    template <class T, class Produce>
    void Gather(std::size_t count, std::size_t grain, std::vector<std::vector<T>>& parts,
                std::vector<T>& gathered, Produce&& produce) {
        const std::size_t partCount = (count + grain - 1) / grain;
        if (parts.size() < partCount) parts.resize(partCount);
        ForEach(partCount, 1, [&](unsigned member, std::size_t number) {
            std::vector<T>& part = parts[number];
            part.clear();
            for (std::size_t index = number * grain; index < std::min(count, (number + 1) * grain); ++index)
                produce(member, index, part);
        });
        for (std::size_t number = 0; number < partCount; ++number)
            gathered.insert(gathered.end(), parts[number].begin(), parts[number].end());
    }

private:
    struct Job {
        std::size_t count;
        std::size_t grain;
        void* context;
        void (*call)(void* context, unsigned member, std::size_t index);
    };
    struct Shared;

    void Run(const Job& job);
    void Stop();

    unsigned size;
    std::unique_ptr<Shared> shared;
};

}  // namespace base

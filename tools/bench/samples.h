#pragma once

#include <chrono>
#include <vector>

namespace bench {

/// Readings of one quantity.
class Samples {
public:
    void Add(double value) { values.push_back(value); }

    /// Adds the milliseconds that `work` takes by the wall clock.
    template <class Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// The smallest reading that at least `share` of them do not exceed. Throws when there is none.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
    double Least() const { return Percentile(0); }
    double Most() const { return Percentile(1); }
    std::size_t Count() const { return values.size(); }

private:
    std::vector<double> values;
};

}  // namespace bench

/*
 * Finds a percentile by nearest rank, so the result is one of the readings and not a mean of two.
 */
#include "bench/samples.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"

namespace bench {

double Samples::Percentile(double share) const {
    if (values.empty()) throw base::InvalidOperationException("Nothing was measured.");
    // With four readings, 0.5 gives rank 2, the second smallest; 0 gives rank 0, which is raised
    // to the first.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size())));
    std::vector<double> ranked = values;
    const auto wanted = ranked.begin() + std::max<std::ptrdiff_t>(rank - 1, 0);
    std::nth_element(ranked.begin(), wanted, ranked.end());
    return *wanted;
}

}  // namespace bench

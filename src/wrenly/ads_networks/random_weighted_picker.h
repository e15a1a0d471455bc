#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "base/random.h"

namespace wrenly {

template <class T>
concept IWeighted = requires(const T& item) {
    { item.Weight } -> std::convertible_to<double>;
};

/// Draws items in proportion to their weights.
template <IWeighted T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::vector<T> choices = {}) : items(std::move(choices)) {
        for (const T& item : items) totalWeight += item.Weight;
    }

    /// Nothing when all weights are 0, or the draw lands on their very total.
    std::optional<T> Next() const {
        double rest = base::Random().Range(0.f, static_cast<float>(totalWeight));
        for (const T& item : items) {
            if ((rest -= item.Weight) < 0) return item;
        }
        return std::nullopt;
    }

private:
    std::vector<T> items;
    double totalWeight = 0;
};

}  // namespace wrenly

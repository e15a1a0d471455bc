#pragma once

#include <cstdint>

namespace engine {

/// One bit for each of the 32 layers that a node can be on.
using LayerMask = std::uint32_t;

constexpr int DefaultLayer = 0;
constexpr LayerMask AllLayers = ~0u;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((1u << layers) | ...);
}

}  // namespace engine

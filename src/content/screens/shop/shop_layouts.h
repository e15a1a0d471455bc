#pragma once

#include <cstddef>

namespace engine {
class Node;
}

namespace game {
class BuyWorkerScreen;
class ShopScreen;
class WarehouseScreen;
}  // namespace game

// Each adds a hidden screen as the last child of `canvas`, and must run inside a template's builder.
namespace content {

/// How many gauges the shop needs.
struct SupplyCounts {
    std::size_t fuels = 0;
    std::size_t cleaningFluids = 0;
};

game::ShopScreen& BuildShopScreen(engine::Node& canvas, SupplyCounts supplies);
game::WarehouseScreen& BuildWarehouseScreen(engine::Node& canvas);
game::BuyWorkerScreen& BuildHiringScreen(engine::Node& canvas);

}  // namespace content

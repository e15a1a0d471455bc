// The warehouse's stock.
#include "base/numbers.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/save/save_ranges.h"

namespace game {
namespace {

// Reads without adding a missing entry, which simply gives an empty list. Values of another type
// are passed over, and counts are brought into range only in the returned copies.
std::vector<WarehouseProductSaveTable> ListStock(const SaveDatabase& data, const keys::Stock& stock) {
    std::vector<WarehouseProductSaveTable> records;
    if (const auto* entry = data.FindEntry(stock.entry)) {
        for (const auto& [key, value] : *entry) {
            if (const auto* record = std::get_if<WarehouseProductSaveTable>(&value))
                records.push_back({record->ProductId, save_ranges::Count(record->ProductCount)});
        }
    }
    return records;
}

// Adding and removing both come here, with the sign of `change` telling them apart; the sum is a
// double so that it cannot overflow. Neither asks for a save.
void ChangeStock(SaveDatabase& data, const keys::Stock& stock, int id, double change) {
    const std::string key = std::string(stock.prefix) + std::to_string(id);
    const auto* record = data.Find<WarehouseProductSaveTable>(stock.entry, key);
    const int stored = record ? save_ranges::Count(record->ProductCount) : 0;
    const int count = save_ranges::Count(base::TruncateToInt(stored + change));
    // A product with none left has no record: 5 stored and a change of -5 removes the key. With
    // nothing stored and nothing to add, the database is not touched.
    if (count > 0) {
        data.Set(stock.entry, key, WarehouseProductSaveTable{id, count});
    } else if (record) {
        data.OpenEntry(stock.entry).Remove(key);
    }
}

}  // namespace

std::vector<WarehouseProductSaveTable> DataSaver::GetWarehouseProducts() {
    return ListStock(*data, keys::WarehouseProducts);
}

void DataSaver::AddWarehouseProduct(int id, int count) {
    ChangeStock(*data, keys::WarehouseProducts, id, count);
}

void DataSaver::RemoveWarehouseProduct(int id, int count) {
    // Negated as a double, since the lowest int cannot be negated as an int.
    ChangeStock(*data, keys::WarehouseProducts, id, -static_cast<double>(count));
}

std::vector<WarehouseProductSaveTable> DataSaver::GetWarehouseFurniture() {
    return ListStock(*data, keys::WarehouseFurniture);
}

void DataSaver::AddWarehouseFurniture(int id, int count) {
    ChangeStock(*data, keys::WarehouseFurniture, id, count);
}

void DataSaver::RemoveWarehouseFurniture(int id, int count) {
    ChangeStock(*data, keys::WarehouseFurniture, id, -static_cast<double>(count));
}

}  // namespace game

// The numbered lists of a save: furniture, boxes, orders and running services.
#include <algorithm>
#include <limits>
#include <map>

#include "base/log.h"
#include "base/numbers.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/gym/gym_machine.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/save/save_ranges.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

// The number goes in plain decimal right behind the prefix, where `ReadNumbered` parses it back.
std::string KeyOf(const keys::List& list, int index) {
    return std::string(list.prefix) + std::to_string(index);
}

// A missing count and a negative one both read as 0. A saved 2147483647 reads as 2147483646, so
// `Enlist` can give that id and still store id + 1 without overflow.
int CountOf(const SaveDatabase& data, const keys::List& list) {
    const int* count = data.Find<int>(list.countEntry, list.countKey);
    // One below the limit leaves room for the next new piece.
    return count ? std::clamp(*count, 0, std::numeric_limits<int>::max() - 1) : 0;
}

/// The records by the numbers that end their keys. Walks the keys that are there, so that a wild count costs
/// nothing.
template <class Record>
std::map<int, Record> ReadNumbered(const SaveDatabase& data, const keys::List& list) {
    const int count = CountOf(data, list);
    // Sorted by number, so that callers get the records in index order whatever order the keys
    // come in.
    std::map<int, Record> byIndex;
    if (const auto* entry = data.FindEntry(list.entry)) {
        for (const auto& [key, value] : *entry) {
            // A value of another record type under a matching key is passed over, not converted.
            const auto* record = std::get_if<Record>(&value);
            if (!record || !key.starts_with(list.prefix)) continue;
            // A tail that is no number becomes -1 and fails the range test below.
            const int index = base::ParseInt(key.substr(list.prefix.size())).value_or(-1);
            if (index >= 0 && index < count) byIndex.emplace(index, *record);
        }
    }
    // Gaps are reported but not closed. With a count of 5 and the numbers 0, 1, 3 and 7, the 7 is
    // out of range, so the map holds three records and the warning says 3 of 5.
    if (std::ssize(byIndex) < count) {
        base::LogWarning("The save holds only {0} of its {1} {2}", byIndex.size(), count, list.entry.table);
    }
    return byIndex;
}

// For records whose number is only their place in the list. The number is dropped and gaps close:
// 0 and 2 come back at positions 0 and 1.
template <class Record>
std::vector<Record> ReadList(const SaveDatabase& data, const keys::List& list) {
    std::vector<Record> records;
    for (auto& [index, record] : ReadNumbered<Record>(data, list)) records.push_back(std::move(record));
    return records;
}

/// Every piece as saved, each with the id that its key gives it, as the pieces in the shop have them.
template <class Record>
std::vector<Record> ReadPieces(const SaveDatabase& data, const keys::List& list) {
    std::vector<Record> pieces;
    for (auto& [index, piece] : ReadNumbered<Record>(data, list)) {
        // The key wins over the index stored in the record, because later saves of the piece write
        // to the key made from its id.
        piece.FurnitureIndex = index;
        piece.FurnitureRotation = save_ranges::Degrees(piece.FurnitureRotation);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

/// The pieces that stand on the grounds. The others stay in the save as they are.
template <class Record>
std::vector<Record> ReadPiecesOnGrounds(const DataSaver& saver, const SaveDatabase& data,
                                        const keys::List& list) {
    std::vector<Record> pieces = ReadPieces<Record>(data, list);
    // Only this copy is thinned out. The record and the count in the save are untouched, so the id
    // of a piece left out is not given to a new one.
    std::erase_if(pieces, [&](const Record& piece) {
        const engine::Vec3 at = piece.FurniturePosition;
        if (saver.IsOnGrounds(at)) return false;
        base::LogWarning("Leaving out {0}, which stands off the grounds at ({1}, {2}, {3})",
                         KeyOf(list, piece.FurnitureIndex), at.x, at.y, at.z);
        return true;
    });
    return pieces;
}

template <class Record>
void WriteList(SaveDatabase& data, const keys::List& list, const std::vector<Record>& records) {
    const int count = static_cast<int>(records.size());
    // The old keys go first. When five records shrink to three, numbers 3 and 4 would otherwise
    // stay behind, and come back as soon as the count grew over them.
    data.RemoveEntry(list.entry);
    data.Set(list.countEntry, list.countKey, count);
    for (int index = 0; index < count; ++index) data.Set(list.entry, KeyOf(list, index), records[index]);
}

/// The piece's pose under its id, which it gets now if it has none.
FurnitureSaveTable Enlist(SaveDatabase& data, const keys::List& list, Furniture& piece, std::string_view kind,
                          bool force) {
    base::LogInfo("Has furniture id: {0}", piece.FurnitureId());
    // A negative id marks a piece that was never saved.
    if (piece.FurnitureId() < 0) {
        // Ids run from 0, so the count is the next free one: with a count of 3 the piece gets id 3
        // and the count becomes 4. The caller then has to store a record under that id, or the
        // list is left with a gap.
        const int id = CountOf(data, list);
        piece.SetFurnitureId(id);
        data.Set(list.countEntry, list.countKey, id + 1);
        base::LogInfo("Creatig new {0} savetable for id {1}", kind, id);
        base::LogInfo("Setting data for {0} force {1}", KeyOf(list, id), force);
    }
    const engine::Pose standing = piece.StandingPose();
    return {piece.FurnitureId(), piece.FurnitureData()->ProductId(), standing.position,
            engine::ToEuler(standing.rotation)};
}

}  // namespace

std::vector<ShelfSaveTable> DataSaver::LoadShelves() {
    auto shelves = ReadPiecesOnGrounds<ShelfSaveTable>(*this, *data, keys::Shelves);
    for (ShelfSaveTable& shelf : shelves) {
        for (auto& row : shelf.Products) row.productCount = save_ranges::Count(row.productCount);
    }
    return shelves;
}

void DataSaver::SaveShelf(Cupboard& cupboard, bool force) {
    // `Enlist` has to run before the key is built below, as it may only now give the cupboard its
    // id.
    ShelfSaveTable record{Enlist(*data, keys::Shelves, cupboard, "shelf", force)};
    const auto shelves = cupboard.Shelves();
    for (int index = 0; index < std::ssize(shelves); ++index) {
        const Shelf& shelf = *shelves[index];
        // Empty shelves are skipped, but the others keep their own index: with only shelves 0 and
        // 2 filled, the record lists products for 0 and 2, not for 0 and 1.
        if (!shelf.HasProducts()) continue;
        record.AddProduct(shelf.CurrentProductType()->ProductId(), static_cast<int>(shelf.Products().size()),
                          index);
    }
    data->Set(keys::Shelves.entry, KeyOf(keys::Shelves, cupboard.FurnitureId()), std::move(record));
    SaveOrMarkPending(force);
}

void DataSaver::RemoveShelf(const Furniture& furniture) {
    const std::string removedKey = KeyOf(keys::Shelves, furniture.FurnitureId());
    // With no record under this id there is nothing to take out or renumber, and nothing is
    // written.
    if (!data->Find<ShelfSaveTable>(keys::Shelves.entry, removedKey)) return;

    // Those left out at the load are kept, and numbered with the rest.
    std::vector<ShelfSaveTable> records = ReadPieces<ShelfSaveTable>(*data, keys::Shelves);
    std::erase_if(records,
                  [&](const auto& record) { return record.FurnitureIndex == furniture.FurnitureId(); });
    const Supermarket& supermarket = TheShop();
    // Closes the gap in the records and in the shop together, so that ids and keys still match.
    // Removing 1 from 0, 1, 2, 3 turns 2 into 1 and 3 into 2. The records must be in ascending
    // order: the numbers given so far are then below every id still to be looked up, so no lookup
    // finds a cupboard that was already renumbered.
    for (int index = 0; index < std::ssize(records); ++index) {
        if (const auto cupboard = supermarket.FindShelfById(records[index].FurnitureIndex)) {
            cupboard->SetFurnitureId(index);
        }
        records[index].FurnitureIndex = index;
    }
    // The whole list is rewritten, since every record behind the removed one has a new key and the
    // last old key must go.
    WriteList(*data, keys::Shelves, records);
    SaveData();
}

std::vector<GymMachineSaveTable> DataSaver::LoadGymMachines() {
    auto machines = ReadPiecesOnGrounds<GymMachineSaveTable>(*this, *data, keys::GymMachines);
    for (GymMachineSaveTable& machine : machines) {
        machine.UsesCountToBroke = save_ranges::Count(machine.UsesCountToBroke);
        machine.UsesCountToDirty = save_ranges::Count(machine.UsesCountToDirty);
    }
    return machines;
}

void DataSaver::SaveGymMachine(GymMachine& machine, bool force) {
    // The braces evaluate from left to right, and `Enlist` has set the id by the time the key is
    // made from it.
    const GymMachineSaveTable record{Enlist(*data, keys::GymMachines, machine, "gym machine", force),
                                     machine.UsesCountToBroke(), machine.UsesCountToBeDirty()};
    data->Set(keys::GymMachines.entry, KeyOf(keys::GymMachines, machine.FurnitureId()), record);
    SaveOrMarkPending(force);
}

std::vector<CardboxSaveTable> DataSaver::LoadCardboxes() {
    // Unlike furniture, boxes keep no id and are not filtered by position here.
    auto boxes = ReadList<CardboxSaveTable>(*data, keys::Cardboxes);
    for (CardboxSaveTable& box : boxes) {
        box.ProductsNumber = save_ranges::Count(box.ProductsNumber);
        box.Rotation = save_ranges::Degrees(box.Rotation);
    }
    return boxes;
}

void DataSaver::SaveCardboxes(const std::vector<engine::Ref<CardboxGeneral>>& boxes, bool force) {
    base::LogInfo("Saving cardboxes: {0}", boxes.size());
    std::vector<CardboxSaveTable> records;
    for (const auto& box : boxes) {
        const GeneralProduct* product = box->GetProductData();
        // A box without product data gets no record. Numbers are given only in `WriteList`, so
        // skipping one leaves no gap.
        if (!product) continue;
        const engine::Node& node = box->GetNode();
        records.push_back({box->GetProductType(), product->ProductId(), box->GetProductsNumber(),
                           node.Position(), node.EulerAngles()});
    }
    // This replaces the saved list, so `boxes` must be all of them: a box that is not passed in is
    // gone from the record.
    WriteList(*data, keys::Cardboxes, records);
    SaveOrMarkPending(force);
}

std::vector<CartEntry> DataSaver::LoadOrders() {
    std::vector<CartEntry> orders = ReadList<CartEntry>(*data, keys::Orders);
    for (CartEntry& order : orders) {
        order.SetProduct();
        order.remainingOrderTime = save_ranges::WaitSeconds(order.remainingOrderTime);
        // Each box is made on delivery, so a wild number would stop every start.
        order.amount = CartEntry::ClampBoxes(order.amount);
    }
    return orders;
}

void DataSaver::SaveOrders(const std::vector<CartEntry>& orders, bool force) {
    base::LogInfo("Saving orders: {0}", orders.size());
    // The list is replaced as a whole here too; an empty one leaves a count of 0 and no order
    // records.
    WriteList(*data, keys::Orders, orders);
    SaveOrMarkPending(force);
}

std::vector<ActiveStoreServiceSaveTable> DataSaver::LoadActiveStoreServices() {
    auto services = ReadList<ActiveStoreServiceSaveTable>(*data, keys::Services);
    for (auto& service : services) {
        // Pointers, so that the limits are applied to the service's own two moments and not to
        // copies.
        for (GameTimeSpan* moment : {&service.Start, &service.End}) {
            moment->Day = save_ranges::Count(moment->Day);
            moment->DayTime = save_ranges::DaySeconds(moment->DayTime);
        }
    }
    // Compares with the saved count again, because `ReadList` closes gaps silently. With a count
    // of 3 and two readable records, the error is logged and the two are still returned.
    if (std::ssize(services) < CountOf(*data, keys::Services)) base::LogError("Got null service data!");
    base::LogInfo("Loaded {0} active store services", services.size());
    return services;
}

void DataSaver::SaveActiveStoreServices(const std::vector<ActiveStoreServiceSaveTable>& services,
                                        bool force) {
    base::LogInfo("Saving active store services: {0}", services.size());
    // Services left out of `services` lose their record, as the new list takes the place of the
    // old.
    WriteList(*data, keys::Services, services);
    SaveOrMarkPending(force);
}

}  // namespace game

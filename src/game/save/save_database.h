#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"
#include "game/orders/cart_entry.h"
#include "game/save/save_records.h"

namespace game {

using TextMap = base::OrderedMap<std::string, std::string>;

/// A value of a type that this build cannot read. It is written back as it came.
struct UnknownValue {
    std::string json;
};

using SaveValue =
    std::variant<UnknownValue, int, float, bool, std::string, std::vector<int>, TextMap, ShelfSaveTable,
                 GymMachineSaveTable, CardboxSaveTable, WarehouseProductSaveTable, FuelDeliverySaveTable,
                 CleaningFluidDeliverySaveTable, SettingsSaveTable, ActiveStoreServiceSaveTable, CartEntry>;

/// The address of one entry of one table.
struct EntryName {
    std::string_view table;
    std::string_view entry;
};

/// A saved game in memory: tables of entries of typed values, each level in the order it was filled.
/// A value of another type than the one asked for reads as absent. Any change ends earlier references.
class SaveDatabase {
public:
    using Entry = base::OrderedMap<std::string, SaveValue>;
    using Table = base::OrderedMap<std::string, Entry>;

    base::OrderedMap<std::string, Table> tables;

    /// Null when absent.
    const Entry* FindEntry(EntryName name) const;
    /// Adds the table and the entry when they are missing.
    Entry& OpenEntry(EntryName name);
    void RemoveEntry(EntryName name);

    /// Null when absent.
    template <class T>
    const T* Find(EntryName name, std::string_view key) const {
        const Entry* entry = FindEntry(name);
        return entry ? std::get_if<T>(entry->Find(key)) : nullptr;
    }

    /// The stored value, to read or to change. An absent one is first added as the type's default.
    template <class T>
    T& Open(EntryName name, std::string_view key) {
        SaveValue& value = OpenValue(name, key);
        if (!std::holds_alternative<T>(value)) {
            WarnOfAbsentValue(name, key);
            value = T();
        }
        return std::get<T>(value);
    }

    /// Replaces or adds.
    void Set(EntryName name, std::string_view key, SaveValue value);

private:
    SaveValue& OpenValue(EntryName name, std::string_view key);
    static void WarnOfAbsentValue(EntryName name, std::string_view key);
};

}  // namespace game

/*
 * Walks the nested ordered maps of a saved game: FindEntry only looks, while Set, OpenEntry and
 * OpenValue create each missing level on their way.
 */
#include "game/save/save_database.h"

#include "base/log.h"

namespace game {

const SaveDatabase::Entry* SaveDatabase::FindEntry(EntryName name) const {
    const Table* table = tables.Find(name.table);
    return table ? table->Find(name.entry) : nullptr;
}

SaveDatabase::Entry& SaveDatabase::OpenEntry(EntryName name) {
    return tables[std::string(name.table)][std::string(name.entry)];
}

void SaveDatabase::RemoveEntry(EntryName name) {
    if (Table* table = tables.Find(name.table)) table->Remove(name.entry);
}

void SaveDatabase::Set(EntryName name, std::string_view key, SaveValue value) {
    OpenValue(name, key) = std::move(value);
}

SaveValue& SaveDatabase::OpenValue(EntryName name, std::string_view key) {
    // A key added here starts as UnknownValue, the variant's first alternative, which Open then
    // treats as absent.
    return OpenEntry(name)[std::string(key)];
}

void SaveDatabase::WarnOfAbsentValue(EntryName name, std::string_view key) {
    base::LogWarning("The save has no {0}/{1}/{2}: adding its default", name.table, name.entry, key);
}

}  // namespace game

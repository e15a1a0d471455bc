/*
 * Answers whether a section is owned or can be bought by comparing its zero-based id with the
 * number of enlargements bought: with 3 owned, ids 0 to 2 are unlocked.
 */
#include "game/catalogue/section_data.h"

#include "game/save/data_saver.h"
#include "game/strings/localization_manager.h"

namespace game {

std::string SectionData::GetName() const {
    return base::Format("{0} {1}", Localized("UI_SECTION"), sectionId + 1);
}

bool SectionData::IsUnlocked() const {
    return sectionId < DataSaver::Instance()->GetStoreEnlargements();
}

// Equality is enough here: with 3 owned, id 3 is next in turn.
bool SectionData::HasEnoughSection() const {
    return DataSaver::Instance()->GetStoreEnlargements() >= sectionId;
}

bool SectionData::HasEnoughLevel() const {
    return DataSaver::Instance()->GetStoreLevel() >= requiredStoreLevel;
}

}  // namespace game

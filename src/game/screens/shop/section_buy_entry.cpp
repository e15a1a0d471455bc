/*
 * Shows one shop section with its price and two requirements, and sells it. Texts and state are
 * redrawn separately: a language change needs only `UpdateData`, while `UpdateState` recolours the
 * requirements and swaps the owned and unowned groups.
 */
#include "game/screens/shop/section_buy_entry.h"

#include "engine/canvas/graphics.h"
#include "game/catalogue/section_data.h"
#include "game/save/data_saver.h"
#include "game/screens/screen_support.h"
#include "game/supermarket/supermarket.h"

namespace game {

void SectionBuyEntry::Init(IBuyable& item) {
    currentSection = &dynamic_cast<SectionData&>(item);
    UpdateData();
    UpdateState();
}

void SectionBuyEntry::UpdateData() {
    const int previous = currentSection->SectionId() - 1;
    SectionName->SetText(currentSection->GetName());
    RequiredLevel->SetText(NumberedText("UI_REQUIRED_STORE_LEVEL", currentSection->RequiredStoreLevel()));
    // Ids count from 0. Section 3 asks for section 2, while section 0 gives -1 and so leaves the
    // label empty.
    RequiredSection->SetText(previous >= 0 ? NumberedText("UI_REQUIRED_SECTION", previous) : "");
    Price->SetText(PriceText(currentSection->GetPrice()));
}

void SectionBuyEntry::UpdateState() {
    RequiredLevel->color = currentSection->HasEnoughLevel() ? ownedColor : notOwnedColor;
    RequiredSection->color = currentSection->HasEnoughSection() ? ownedColor : notOwnedColor;
    owned->SetActive(currentSection->IsUnlocked());
    notOwned->SetActive(!currentSection->IsUnlocked());
}

void SectionBuyEntry::BuySection() {
    PlayUi(UIClipType::CLICK);
    const auto enlarge = [] {
        DataSaver::Instance()->IncreaseStoreEnlargements();
        TheShop().UpdateSize(false, true);
    };
    // Availability is tested first, so an unavailable section is never charged for. Either refusal
    // plays the same sound.
    if (!currentSection->IsAvailable() || !TryBuyWithDollars(currentSection->GetPrice(), enlarge))
        return PlayUi(UIClipType::WRONG);
    UpdateState();
}

}  // namespace game

#pragma once

#include "content/catalogue/catalogue.h"
#include "engine/storage/json.h"

// What the readers of the catalogue's files share.
namespace content {

void ReadProducts(Catalogue& catalogue, const engine::JsonField& licenses);
void ReadShop(Catalogue& catalogue, const engine::JsonField& shop);
void ReadStation(Catalogue& catalogue, const engine::JsonField& station);

float ReadPositive(const engine::JsonField& field);
char32_t ReadPictogram(const engine::JsonField& field);
const game::ProductProducerData* ReadProducer(Catalogue& catalogue, const engine::JsonField& name);

/// Appends a definition with the entry's id, which none before it may have.
template <class T>
T& AddDefinition(std::deque<T>& definitions, const engine::JsonField& entry) {
    const int id = entry["id"].AsInt();
    for (const T& other : definitions) {
        if (other.productId == id) entry["id"].Fail("is used twice");
    }
    definitions.emplace_back().productId = id;
    return definitions.back();
}

template <class T>
T& ReadLicense(std::deque<T>& licenses, const engine::JsonField& entry) {
    T& license = AddDefinition(licenses, entry);
    license.unitPrice = entry["price"].AsFloat();
    license.requiredStoreLevel = entry["requiredLevel"].AsInt();
    return license;
}

/// Names the definition's template and icon after `kind` and its id. The icon is painted and added to the
/// resources once the whole catalogue is read.
void Depict(game::GeneralProduct& definition, std::string_view kind, const Model& model);

}  // namespace content

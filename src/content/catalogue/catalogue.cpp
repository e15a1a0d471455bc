#include "content/catalogue/catalogue.h"

#include "base/utf8.h"
#include "content/catalogue/reading.h"
#include "content/kit/pictures.h"
#include "content/models/goods/icons.h"
#include "engine/storage/resources.h"

namespace content {
namespace {

using engine::JsonField;

struct LoadedCatalogue : Catalogue {
    LoadedCatalogue() {
        ReadProducts(*this, JsonField::LoadAsset("catalogue/products.json"));
        ReadShop(*this, JsonField::LoadAsset("catalogue/shop.json"));
        ReadStation(*this, JsonField::LoadAsset("catalogue/station.json"));
    }
};

struct Icons {
    static constexpr int Size = 144;
    Atlas atlas{1280};
};

}  // namespace

Catalogue& TheCatalogue() {
    return base::Static<LoadedCatalogue>();
}

float ReadPositive(const JsonField& field) {
    if (field.AsFloat() <= 0) field.Fail("is not above 0");
    return field.AsFloat();
}

char32_t ReadPictogram(const JsonField& field) {
    const std::string text = field.AsText();
    if (base::CodePointCount(text) != 1) field.Fail("is not one character");
    std::string_view rest = text;
    return base::TakeCodePoint(rest);
}

const game::ProductProducerData* ReadProducer(Catalogue& catalogue, const JsonField& name) {
    return &catalogue.producers.emplace_back(name.AsText());
}

void Depict(game::GeneralProduct& definition, std::string_view kind, const Model& model) {
    definition.productTemplateName = definition.spritePathName =
        base::Format("{0} {1}", kind, definition.productId);
    engine::AddResource(std::string(game::GeneralProduct::baseSpritePath) + definition.spritePathName,
                        base::Static<Icons>().atlas.Add(PaintIcon(model, Icons::Size)));
}

}  // namespace content

#include "content/catalogue/catalogue.h"

#include <algorithm>

#include "base/team.h"
#include "base/utf8.h"
#include "content/catalogue/reading.h"
#include "content/kit/pictures.h"
#include "content/models/goods/icons.h"
#include "engine/storage/resources.h"

namespace content {
namespace {

using engine::JsonField;

struct Icons {
    static constexpr int Size = 144;
    /// Most of the painting takes place side by side, and the start waits for it.
    static constexpr unsigned MostPainters = 8;

    struct Wanted {
        std::string resource;
        Model model;
    };

    /// Paints what is wanted and adds it to the resources in the order asked for. The models are only read:
    /// nothing else runs meanwhile. The memory that the painting needs is taken here, so that it goes back to
    /// the heap that the game uses, and not to the painters'.
    void PaintWanted() {
        if (wanted.empty()) return;
        std::vector<engine::Bitmap> pictures(wanted.size(), engine::Bitmap(Size, Size));
        base::Team painters(std::min<std::size_t>(base::Team::Fitting(MostPainters), wanted.size()));
        std::vector<IconCanvas> canvases;
        while (canvases.size() < painters.Size()) canvases.emplace_back(Size);
        painters.ForEach(wanted.size(), 1, [&](unsigned painter, std::size_t i) {
            PaintIcon(wanted[i].model, canvases[painter], pictures[i]);
        });
        for (std::size_t i = 0; i < wanted.size(); ++i)
            engine::AddResource(wanted[i].resource, atlas.Add(pictures[i]));
        wanted.clear();
    }

    Atlas atlas{1280};
    std::vector<Wanted> wanted;
};

struct LoadedCatalogue : Catalogue {
    LoadedCatalogue() {
        ReadProducts(*this, JsonField::LoadAsset("catalogue/products.json"));
        ReadShop(*this, JsonField::LoadAsset("catalogue/shop.json"));
        ReadStation(*this, JsonField::LoadAsset("catalogue/station.json"));
        base::Static<Icons>().PaintWanted();
    }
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
    base::Static<Icons>().wanted.push_back(
        {std::string(game::GeneralProduct::baseSpritePath) + definition.spritePathName, model});
}

}  // namespace content

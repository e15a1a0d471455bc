/*
 * Turns JSON entries into the catalogue's goods, furniture, gym machines, levels and store
 * sections. `ReadProducts` walks the licenses and reads the products nested in them, while
 * `ReadShop` takes the day, levels and sections first, then furniture and gym machines. The
 * helpers append to the catalogue's deques and hand back references, which stay valid as the
 * deques grow at the end, so definitions can point at one another while reading goes on. A value
 * that breaks a rule is reported through `Fail` on its own field, which ties the error to the
 * place in the JSON.
 */
#include "content/catalogue/reading.h"
#include "content/models/goods/cupboards.h"
#include "content/models/goods/grids.h"
#include "content/models/goods/packages.h"

namespace content {
namespace {

using engine::JsonField;

// `None` is a value the enum can hold, so it has to be refused by hand. Gym machines do use
// `None`, and they set it themselves without coming through here.
game::StorageType ReadStorage(const JsonField& field) {
    const auto storage = field.AsEnum<game::StorageType>();
    if (storage == game::StorageType::None) field.Fail("names no furniture");
    return storage;
}

game::ProductData& ReadProduct(Catalogue& catalogue, const JsonField& entry) {
    game::ProductData& product = AddDefinition(catalogue.products, entry);
    // Appends a class for this product alone; two products with the same name still get two
    // classes.
    product.productClass = &catalogue.productClasses.emplace_back(entry["name"].AsText());
    product.productProducer = ReadProducer(catalogue, entry["producer"]);
    product.unitPrice = ReadPositive(entry["unitPrice"]);
    product.marketPrice = ReadPositive(entry["marketPrice"]);
    product.storageType = ReadStorage(entry["storage"]);
    product.shelfPlacingType = entry["grid"].AsEnum<game::ShelfPlacingType>();
    product.boxNumber = entry["perBox"].AsInt();
    const Grid& grid = GridOf(product.shelfPlacingType);
    // A full box has to fit the grid the product is laid out on. On a grid 4 across, 3 deep and 2
    // high, `perBox` may be 1 to 24, and 25 fails.
    if (product.boxNumber < 1 || product.boxNumber > grid.across * grid.deep * grid.high)
        entry["perBox"].Fail("does not fit the grid");

    // The key is the product's address, which holds because a deque doesn't move its elements when
    // it grows at the end. `package` refers to the model inside the map, not to a temporary, and
    // later insertions leave it in place.
    const Model& package = catalogue.packages[&product] =
        MakePackage({entry["package"].AsEnum<Package>(), product.shelfPlacingType, entry["color"].AsColor(),
                     ReadPictogram(entry["pictogram"]), product.ProductProducerName()});
    Depict(product, "Product", package);
    return product;
}

// The part that furniture and gym machines share. The caller still has to set `storageType`, which
// the two kinds fill differently.
template <class T>
T& ReadPiece(std::deque<T>& pieces, const JsonField& entry) {
    T& piece = AddDefinition(pieces, entry);
    piece.furnitureName = entry["name"].AsText();
    piece.unitPrice = ReadPositive(entry["price"]);
    piece.boxNumber = 1;
    return piece;
}

void ReadGymMachine(Catalogue& catalogue, const JsonField& entry) {
    game::GymMachineData& machine = ReadPiece(catalogue.gymMachines, entry);
    machine.storageType = game::StorageType::None;
    // Needs the id that `AddDefinition` stored by way of `ReadPiece`: id 7 gives "Gym machine 7".
    machine.productTemplateName = base::Format("Gym machine {0}", machine.productId);
    machine.producerData = ReadProducer(catalogue, entry["producer"]);
    machine.usePrice = ReadPositive(entry["usePrice"]);
    machine.marketUsePrice = ReadPositive(entry["marketUsePrice"]);
    machine.gymMachineType = &catalogue.gymMachineTypes.emplace_back();
    // A machine has exactly one training, built from its own clip and duration and owned by the
    // catalogue.
    machine.trainingTypesData = {
        &catalogue.trainings.emplace_back(entry["clip"].AsInt(), ReadPositive(entry["trainingSeconds"]))};
    catalogue.gymModels[&machine] = entry["model"].AsEnum<GymMachineKind>();
}

void ReadProgression(Catalogue& catalogue, const JsonField& shop) {
    catalogue.day = {shop["day"]["start"].AsFloat(), shop["day"]["end"].AsFloat()};
    catalogue.longestDelivery = ReadPositive(shop["longestDeliverySeconds"]);
    catalogue.clockSpeed = ReadPositive(shop["day"]["speed"]);
    // Equal times fail too: a day from 8 to 8 would have no length.
    if (catalogue.day._dayEndTime <= catalogue.day._dayStartTime)
        shop["day"]["end"].Fail("is not after the start");

    for (const JsonField& entry : shop["levels"].Items()) {
        catalogue.levels.push_back(
            {entry["checkouts"].AsInt(), entry["dollars"].AsInt(), entry["premium"].AsInt()});
        if (catalogue.levels.back().checkoutsForLevel <= 0) entry["checkouts"].Fail("is not above 0");
    }
    for (const JsonField& entry : shop["sections"].Items()) {
        // Compared before the section is appended, so the ids must run 0, 1, 2 and so on without a
        // gap. With two sections read, only id 2 is accepted, and an id is therefore also an index
        // into the list.
        if (entry["id"].AsInt() != std::ssize(catalogue.sections))
            entry["id"].Fail("is not the section's place in the list");
        game::SectionData& section = catalogue.sections.emplace_back();
        section.sectionId = entry["id"].AsInt();
        section.price = entry["price"].AsFloat();
        section.requiredStoreLevel = entry["requiredLevel"].AsInt();
    }
}

}  // namespace

void ReadProducts(Catalogue& catalogue, const JsonField& licenses) {
    for (const JsonField& entry : licenses.Items()) {
        game::ProductLicenseData& license = ReadLicense(catalogue.productLicenses, entry);
        for (const JsonField& product : entry["products"].Items()) {
            // The license holds only a pointer; the product itself lies in `catalogue.products`.
            // Growing that deque doesn't disturb `license`, which lives in another one.
            license.licensedProducts.push_back(&ReadProduct(catalogue, product));
        }
    }
}

void ReadShop(Catalogue& catalogue, const JsonField& shop) {
    ReadProgression(catalogue, shop);
    for (const JsonField& entry : shop["furniture"].Items()) {
        game::FurnitureData& piece = ReadPiece(catalogue.furniture, entry);
        piece.storageType = ReadStorage(entry["storage"]);
        // The picture follows from the storage type alone, so `storageType` must be set first, and
        // pieces with the same storage get the same body.
        Depict(piece, "Furniture", CupboardBody(piece.storageType));
    }
    for (const JsonField& entry : shop["gymMachines"].Items()) ReadGymMachine(catalogue, entry);
}

}  // namespace content

/*
 * Walks a patch tree and a live object side by side and writes each value where it belongs.
 * UpdateContents picks a handler by shape; the handler gives UpdateMembers a locator, which turns
 * a key into a place or refuses it. Trees that land on containers come back to UpdateContents, so
 * nested objects are changed where they stand and are told of it before the object around them.
 */
#include "framework/foundation/config/live_update.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "base/type_name.h"
#include "framework/foundation/json/json_deserializer.h"
#include "framework/foundation/json/json_serializer.h"
#include "framework/foundation/json/property_tree.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Config {
namespace {

using namespace Serialization::Json;

/// Gives the place that a key of the patch names, or nothing to skip that key.
using Locator = std::function<std::optional<Place>(const std::string& key)>;

void UpdateFromText(const Place& place, const std::string& text) {
    // Tested before parsing, so the word for null clears even a text field instead of being stored
    // in it.
    if (base::EqualsIgnoringCase(text, JsonProperty::NullText)) {
        place.SetNull();
    } else if (!place.TryParse(text)) {
        place.ReportMismatch(text);
    }
}

void UpdateFromTree(const Place& place, const PropertyTree& patch) {
    std::optional<MappedValue> live = place.value;
    if (const auto* holder = live->shape->As<HolderShape>()) live = holder->content(live->object);
    // A scalar or an empty holder has no contents to walk, so the deserializer replaces it whole.
    if (live && !live->shape->As<ScalarShape>()) {
        UpdateContents(*live, patch);
    } else {
        JsonDeserializer().Replace(place, patch);
    }
}

void UpdateMembers(const PropertyTree& patch, const Locator& locate) {
    for (const auto& [key, child] : patch.PropertyTrees()) {
        if (const auto place = locate(key)) UpdateFromTree(*place, *child);
    }
    for (const auto& [key, property] : patch.Properties()) {
        if (const auto place = locate(key)) UpdateFromText(*place, property->Value());
    }
}

bool Lengthens(MappedValue value, const PropertyTree& patch) {
    const auto* list = value.shape->As<ListShape>();
    if (!list) return false;
    const auto isBeyond = [&](const auto& entry) {
        // Indexes count from 0, so with three elements "3" lengthens the list and "2" does not; a
        // key that is no number counts as -1 and never does.
        return base::ParseInt64(entry.first).value_or(-1) >=
               static_cast<std::int64_t>(list->size(value.object));
    };
    return std::ranges::any_of(patch.Properties(), isBeyond) ||
           std::ranges::any_of(patch.PropertyTrees(), isBeyond);
}

void UpdateFields(MappedValue target, const ObjectShape& shape, const PropertyTree& patch) {
    const std::vector<Field> fields = shape.fields(target.object);
    UpdateMembers(patch, [&](const std::string& key) -> std::optional<Place> {
        const Field* field = FindField(fields, key);
        if (!field) {
            Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", key,
                             base::TypeName(target.shape->type));
            return std::nullopt;
        }
        const auto* child = patch.PropertyTrees().Find(key);
        // Refused as a whole: for three elements, a patch of "0" and "3" changes neither.
        if (field->options.fixedLength && child && Lengthens(field->value, **child)) {
            Log::Error(
                "Dynamic expansion of arrays is not supported through reflection. Array will not be "
                "updated!");
            return std::nullopt;
        }
        return Place{field->name, field->value, target};
    });
}

void UpdateObject(MappedValue target, const ObjectShape& shape, const PropertyTree& patch) {
    // A refusal also keeps the patch from the objects inside.
    if (shape.wantsExternalUpdates && !shape.wantsExternalUpdates(target.object)) return;
    // A live object cannot change its class.
    if (!patch.Properties().Contains(JsonSerializer::EncodedTypeKey)) UpdateFields(target, shape, patch);
    // Comes after the fields are written, so listeners see the finished object.
    if (shape.notifyUpdated) shape.notifyUpdated(target.object);
}

void UpdateList(void* list, const ListShape& shape, const PropertyTree& patch) {
    // Taken once, before any growth, so appending does not raise it: 3 elements give 1027, and
    // index 1026 is the last accepted. Index 5 then appends elements 3, 4 and 5 as nulls before 5
    // is written.
    const std::size_t limit = shape.size(list) + MaxListGrowth;
    UpdateMembers(patch, [&](const std::string& key) -> std::optional<Place> {
        const auto index = base::ParseInt(key);
        // The sign is tested before the cast, which would turn -1 into a huge number.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= limit) {
            Log::ErrorFormat("Skipped the list index '{0}' of a patch: it must be a number below {1}.", key,
                             limit);
            return std::nullopt;
        }
        while (std::cmp_less_equal(shape.size(list), *index)) Place{.value = shape.append(list)}.SetNull();
        return Place{key, shape.at(list, *index)};
    });
}

void UpdateMap(void* map, const MapShape& shape, const PropertyTree& patch) {
    UpdateMembers(patch, [&](const std::string& key) {
        // The false asks find not to add the key.
        const auto value = shape.find(map, key, false);
        return value ? std::optional(Place{key, *value}) : std::nullopt;
    });
}

void UpdateTree(void* object, const TreeShape& shape, const PropertyTree& patch) {
    // The object is written out whole first, so what the patch does not name survives the round
    // trip.
    const PropertyTree::Ptr tree = shape.serialize(object);
    tree->Update(patch);
    shape.deserialize(object, *tree);
}

}  // namespace

void UpdateContents(MappedValue target, const PropertyTree& patch) {
    if (const auto* object = target.shape->As<ObjectShape>()) UpdateObject(target, *object, patch);
    if (const auto* list = target.shape->As<ListShape>()) UpdateList(target.object, *list, patch);
    if (const auto* map = target.shape->As<MapShape>()) UpdateMap(target.object, *map, patch);
    if (const auto* tree = target.shape->As<TreeShape>()) UpdateTree(target.object, *tree, patch);
}

}  // namespace Quorvel::Config

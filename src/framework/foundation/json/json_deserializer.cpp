/*
 * Walks a property tree and a mapped value side by side, with the value's shape deciding how each
 * level is read. `Replace` first renews the value and then calls `Fill`, which hands objects,
 * lists and maps to their own methods; these go back to `Replace` for child trees and to
 * `ReadText` for leaves. Text that doesn't fit its place empties it and, unless null is allowed
 * there, is logged rather than thrown, so the rest of the tree is still read.
 */
#include "framework/foundation/json/json_deserializer.h"

#include <algorithm>

#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/json/json_serializer.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Serialization::Json {
namespace {

// Builds a second, default-constructed owner and moves the field of the same name out of it, so
// the value is the one the owner's own initialisers give. `place.name` must be a name the owner
// lists, as the result of `FindField` is dereferenced at once.
void RestoreCodeDefault(MappedValue owner, const Place& place) {
    const ObjectShape& shape = *owner.shape->As<ObjectShape>();
    const auto pristine = shape.makeDefault();
    const std::vector<Field> fields = shape.fields(pristine.get());
    place.value.shape->moveFrom(place.value.object, FindField(fields, place.name)->value.object);
}

std::string InstanceType(const PropertyTree& tree) {
    const auto* name = tree.Properties().Find(JsonSerializer::EncodedTypeKey);
    return name ? (*name)->Value() : "";
}

}  // namespace

void Place::SetNull() const {
    const auto* holder = value.shape->As<HolderShape>();
    const bool isPointer = holder && !holder->isNullable;
    if (owner && (isPointer || value.shape->As<ObjectShape>())) {
        RestoreCodeDefault(*owner, *this);
    } else if (isPointer) {
        holder->create(value.object, {});
    } else {
        // Scalars come here even when they are fields: `int retries = 3` becomes 0, not 3.
        value.shape->reset(value.object);
    }
}

bool Place::TryParse(const std::string& text) const {
    std::optional<MappedValue> target = value;
    // An optional must hold a value before there is anything to parse into; if parsing fails,
    // `SetNull` empties it again.
    if (const auto* holder = value.shape->As<HolderShape>()) target = holder->create(value.object, {});
    const auto* scalar = target ? target->shape->As<ScalarShape>() : nullptr;
    if (scalar && scalar->parse(target->object, text)) return true;
    SetNull();
    return false;
}

void Place::ReportMismatch(std::string_view text) const {
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, text);
}

const Field* FindField(std::span<const Field> fields, std::string_view key) {
    // Fields without an alias or former name hold an empty one, which an empty key would match.
    if (key.empty()) return nullptr;
    auto found = std::ranges::find(fields, key, &Field::name);
    // Each pass covers all fields before the next begins, so a field named "id" wins over an
    // earlier one whose alias is "id".
    for (const auto otherName : {&FieldOptions::alias, &FieldOptions::formerly}) {
        if (found != fields.end()) break;
        found = std::ranges::find(fields, key, [&](const Field& field) { return field.options.*otherName; });
    }
    return found == fields.end() ? nullptr : &*found;
}

void JsonDeserializer::Fill(MappedValue value, const PropertyTree& tree) const {
    if (const auto* object = value.shape->As<ObjectShape>()) return FillFields(value, *object, tree);
    if (const auto* list = value.shape->As<ListShape>()) return FillList(value.object, *list, tree);
    if (const auto* map = value.shape->As<MapShape>()) return FillMap(value.object, *map, tree);
    if (const auto* custom = value.shape->As<TreeShape>()) return custom->deserialize(value.object, tree);
    Replace({.value = value}, tree);
}

void JsonDeserializer::Replace(const Place& place, const PropertyTree& tree) const {
    std::optional<MappedValue> target = place.value;
    if (const auto* holder = place.value.shape->As<HolderShape>()) {
        target = holder->create(place.value.object, InstanceType(tree));
    } else {
        place.value.shape->reset(place.value.object);
    }
    // A target that is itself a holder comes back here through `Fill`, one holder at a time. A
    // scalar must stop here, or the two methods would call each other without end.
    if (target && !target->shape->As<ScalarShape>()) return Fill(*target, tree);

    place.SetNull();
    place.ReportMismatch(JsonParser::GetJsonFromPropertyTree(tree));
}

void JsonDeserializer::FillFields(MappedValue object, const ObjectShape& shape,
                                  const PropertyTree& tree) const {
    const std::vector<Field> fields = shape.fields(object.object);
    for (const auto& [key, property] : tree.Properties()) {
        const Field* field = FindField(fields, key);
        if (!field) continue;
        const Place place{field->name, field->value, object};
        if (property->IsNull() && nulls == StringNullTreatment::Default) {
            place.SetNull();
        } else {
            ReadText(place, property->Value());
        }
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        if (const Field* field = FindField(fields, key)) Replace({field->name, field->value, object}, *child);
    }
    // Runs last, when the nested objects have been read and have had their own hook called.
    if (shape.onDeserialization) shape.onDeserialization(object.object);
}

void JsonDeserializer::FillList(void* list, const ListShape& shape, const PropertyTree& tree) const {
    // Braces evaluate left to right, so the name is formed before the append and carries the new
    // element's index: "array[0]" in an empty list.
    const auto nextName = [&] { return base::Format("array[{0}]", shape.size(list)); };
    for (const auto& [_, property] : tree.Properties())
        ReadText({nextName(), shape.append(list)}, property->Value());
    for (const auto& [_, child] : tree.PropertyTrees()) Replace({nextName(), shape.append(list)}, *child);
}

void JsonDeserializer::FillMap(void* map, const MapShape& shape, const PropertyTree& tree) const {
    const auto add = [&](const std::string& key) {
        const auto value = shape.find(map, key, true);
        if (!value) Place{.name = "key"}.ReportMismatch(key);
        return value;
    };
    for (const auto& [key, property] : tree.Properties()) {
        if (const auto value = add(key)) ReadText({"value", *value}, property->Value());
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        if (const auto value = add(key)) Replace({"value", *value}, *child);
    }
}

void JsonDeserializer::ReadText(const Place& place, const std::string& text) const {
    if (place.TryParse(text)) return;
    // `TryParse` has already emptied the place, which is all that "null" asks of a list, map,
    // object or holder.
    const bool isAllowedNull = text == JsonProperty::NullText && !place.value.shape->As<ScalarShape>();
    if (!isAllowedNull) place.ReportMismatch(text);
}

}  // namespace Quorvel::Serialization::Json

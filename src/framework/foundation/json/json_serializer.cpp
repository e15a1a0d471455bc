/*
 * Writes a mapped value as JSON by visiting its shape: `Write` picks the `WriteAs` overload for
 * the shape's kind, and containers call `Write` again for what they hold. Everything is appended
 * to one string, whose last character also tells `Separate` whether a comma is due.
 */
#include "framework/foundation/json/json_serializer.h"

#include "framework/foundation/json/json_parser.h"

namespace Quorvel::Serialization::Json::JsonSerializer {
namespace {

class Writer {
public:
    std::string json;

    void WriteKey(std::string_view key) {
        Separate();
        WriteQuoted(key);
        json += ':';
    }

    // `asString` reaches a scalar directly or through holders; lists, maps and objects do not pass
    // it on to their contents.
    void Write(MappedValue value, bool asString = false) {
        std::visit([&](const auto& shape) { WriteAs(shape, value.object, asString); }, value.shape->kind);
    }

private:
    void WriteAs(const ScalarShape& shape, void* value, bool asString) {
        const bool quoted = asString || shape.alwaysQuoted;
        const std::string text = shape.toText(value, quoted);
        if (quoted) return WriteQuoted(text);
        json += text;
    }

    void WriteAs(const ObjectShape& shape, void* object, bool) { WriteObject(shape, object, {}); }

    void WriteAs(const ListShape& shape, void* list, bool) {
        json += '[';
        for (std::size_t index = 0; index < shape.size(list); ++index) {
            Separate();
            Write(shape.at(list, index));
        }
        json += ']';
    }

    void WriteAs(const MapShape& shape, void* map, bool) {
        json += '{';
        for (const auto& [key, value] : shape.entries(map)) {
            WriteKey(key);
            Write(value);
        }
        json += '}';
    }

    void WriteAs(const HolderShape& shape, void* holder, bool asString) {
        const auto content = shape.content(holder);
        const auto* object = content ? content->shape->As<ObjectShape>() : nullptr;
        // Pointers set `instanceType` and optionals do not. It dereferences the pointer, so the
        // content has to be tested first. An empty name leaves the type member out.
        if (object && shape.instanceType)
            return WriteObject(*object, content->object, shape.instanceType(holder));
        if (content) return Write(*content, asString);
        json += JsonProperty::NullText;
    }

    void WriteAs(const TreeShape& shape, void* object, bool) {
        json += JsonParser::GetJsonFromPropertyTree(*shape.serialize(object));
    }

    void WriteObject(const ObjectShape& shape, void* object, const std::string& instanceType) {
        json += '{';
        if (!instanceType.empty()) {
            WriteKey(EncodedTypeKey);
            WriteQuoted(instanceType);
        }
        for (const Field& field : shape.fields(object)) {
            WriteKey(field.options.alias.empty() ? field.name : field.options.alias);
            Write(field.value, field.options.asString);
        }
        json += '}';
    }

    // Escaping comes first; the other way round, the enclosing quotation marks would be escaped
    // too.
    void WriteQuoted(std::string_view text) { json += JsonUtility::Enquote(JsonUtility::Escape(text)); }

    /// Adds the comma before every member but a container's first.
    void Separate() {
        // A string that ends in "{" has its quotation mark after it, so it is not mistaken for a
        // container that was just opened.
        if (!json.empty() && json.back() != '{' && json.back() != '[') json += ',';
    }
};

}  // namespace

std::string Serialize(MappedValue value, std::string_view key) {
    Writer writer;
    if (!key.empty()) writer.WriteKey(key);
    writer.Write(value);
    // A member of a local object is not moved implicitly on return; without the move the text
    // would be copied.
    return std::move(writer.json);
}

}  // namespace Quorvel::Serialization::Json::JsonSerializer

#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace engine {

using nlohmann::json;

namespace {

/// Copying, comparing and writing a document recurse once for each level.
constexpr int MaxDepth = 64;

void RequireShallow(const json& value, int depth) {
    if (!value.is_structured()) return;
    if (depth >= MaxDepth) throw base::FormatException("The JSON text is nested too deeply.");
    for (const json& child : value) RequireShallow(child, depth + 1);
}

}  // namespace

json ParseJson(std::string_view text) {
    try {
        json document = json::parse(text);
        RequireShallow(document, 0);
        return document;
    } catch (const json::exception& error) {
        throw base::FormatException(error.what());
    }
}

JsonField::JsonField(std::shared_ptr<const json> value, std::string document, std::string path)
    : value(std::move(value)), document(std::move(document)), path(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string documentName) {
    try {
        return {std::make_shared<const json>(ParseJson(text)), documentName, ""};
    } catch (const base::FormatException& error) {
        throw AssetError(documentName + ": " + error.Message());
    }
}

JsonField JsonField::LoadAsset(const std::string& file) {
    const std::string path = base::Folders().assets + "/" + file;
    const auto text = ReadFile(path);
    if (!text) throw AssetError(path + " is missing");
    return Parse(*text, path);
}

bool JsonField::Has(std::string_view key) const {
    const auto found = value->find(key);
    return found != value->end() && !found->is_null();
}

JsonField JsonField::operator[](std::string_view key) const {
    if (!value->is_object()) Fail("is not an object");
    const std::string childPath = (path.empty() ? "" : path + ".") + std::string(key);
    const auto found = value->find(key);
    if (found == value->end()) Child(*value, childPath).Fail("is missing");
    return Child(*found, childPath);
}

std::vector<JsonField> JsonField::Items() const {
    if (!value->is_array()) Fail("is not a list");
    std::vector<JsonField> items;
    for (const json& item : *value)
        items.push_back(Child(item, base::Format("{0}[{1}]", path, items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
    if (!value->is_object()) Fail("is not an object");
    std::vector<std::pair<std::string, JsonField>> members;
    for (const auto& member : value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool JsonField::AsBool() const {
    if (!value->is_boolean()) Fail("is not true or false");
    return value->get<bool>();
}

int JsonField::AsInt() const {
    if (!value->is_number_integer() || value->get<double>() != value->get<int>())
        Fail("is not a whole number");
    return value->get<int>();
}

float JsonField::AsFloat() const {
    if (!value->is_number()) Fail("is not a number");
    return value->get<float>();
}

std::string JsonField::AsText() const {
    if (!value->is_string()) Fail("is not a text");
    return value->get<std::string>();
}

Color JsonField::AsColor() const {
    if (const auto color = Color::Parse(AsText())) return *color;
    Fail("is not a colour");
}

std::string JsonField::IndentedText() const {
    return value->dump(4);
}

void JsonField::Fail(std::string_view complaint) const {
    throw AssetError(
        base::Format("{0}: {1} {2}", document, path.empty() ? "the top level" : path, complaint));
}

JsonField JsonField::Child(const json& child, std::string childPath) const {
    return {std::shared_ptr<const json>(value, &child), document, std::move(childPath)};
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/enum.h"
#include "engine/math/color.h"

namespace engine {

/// Strict JSON of limited depth. Throws `FormatException`.
nlohmann::json ParseJson(std::string_view text);

/// A place in a JSON document, read by field name. Asking for what is absent or of another type throws
/// `AssetError` with the document's name and the path to the field.
class JsonField {
public:
    /// Throws `AssetError` for malformed text.
    static JsonField Parse(std::string_view text, std::string documentName);
    /// `file` is relative to the assets folder.
    static JsonField LoadAsset(const std::string& file);

    /// False for an absent or null field.
    bool Has(std::string_view key) const;
    JsonField operator[](std::string_view key) const;
    std::vector<JsonField> Items() const;
    /// In the order of their keys.
    std::vector<std::pair<std::string, JsonField>> Members() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsText() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;

    template <base::NamedEnum E>
    E AsEnum() const {
        if (const auto parsed = base::ParseEnum<E>(AsText())) return *parsed;
        Fail("is not a known name");
    }

    std::string IndentedText() const;

    /// Throws `AssetError`: "<document>: <path> <complaint>".
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    JsonField(std::shared_ptr<const nlohmann::json> value, std::string document, std::string path);
    JsonField Child(const nlohmann::json& child, std::string childPath) const;

    std::shared_ptr<const nlohmann::json> value;
    std::string document;
    std::string path;
};

}  // namespace engine

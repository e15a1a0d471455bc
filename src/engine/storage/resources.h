#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/runtime.h"

namespace engine {

/// A missing or malformed asset. The message names the file and the field.
BASE_ERROR(AssetError, base::Error);

/// The bytes of a .json, .txt or .bytes file under the assets folder, named without its extension:
/// "Core/config".
std::optional<std::string> LoadTextResource(std::string_view name);

/// Named resources of one type that code builds, such as templates, sprites and document layouts.
template <class T>
struct ResourceTable {
    std::map<std::string, T, std::less<>> entries;
};

/// Replaces an earlier one. A `std::string` stands in for the text resource of that name.
template <class T>
void AddResource(std::string name, T resource) {
    base::Static<ResourceTable<T>>().entries.insert_or_assign(std::move(name), std::move(resource));
}

/// Null when there is none.
template <class T>
const T* FindResource(std::string_view name) {
    const auto& entries = base::Static<ResourceTable<T>>().entries;
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace engine

#include "engine/storage/resources.h"

#include "engine/storage/files.h"

namespace engine {

std::optional<std::string> LoadTextResource(std::string_view name) {
    if (const auto* added = FindResource<std::string>(name)) return *added;
    for (const char* extension : {".json", ".txt", ".bytes"}) {
        if (auto text = ReadFile(base::Folders().assets + "/" + std::string(name) + extension)) return text;
    }
    return std::nullopt;
}

}  // namespace engine

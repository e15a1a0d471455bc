#include "standins/settings.h"

#include <set>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/storage/files.h"

namespace standins {
namespace {

/// The files already reported as no object, and the failures already reported, so that each stand-in's read
/// does not say them again.
struct RefusedSettings {
    std::set<std::string> paths;
    std::set<std::string> failures;
};

/// A layer that is valid JSON but no object would replace every shipped setting: it is left out instead.
bool IsObject(const nlohmann::json& layer, const std::string& path) {
    if (layer.is_object()) return true;
    if (base::Static<RefusedSettings>().paths.insert(path).second)
        base::LogWarning("{0} is not a JSON object and is left out: the shipped settings stand", path);
    return false;
}

engine::JsonField LoadSettings() {
    nlohmann::json settings = nlohmann::json::object();
    for (const std::string& folder : {base::Folders().assets, base::Folders().data}) {
        const std::string path = folder + "/" + SettingsFile;
        if (const auto text = engine::ReadFile(path)) {
            const nlohmann::json layer = engine::ParseJson(*text);
            if (IsObject(layer, path)) settings.merge_patch(layer);
        }
    }
    return engine::JsonField::Parse(settings.dump(), SettingsFile);
}

}  // namespace

bool ReadSettings(std::string_view section, const std::function<void(const engine::JsonField&)>& read) {
    try {
        const engine::JsonField settings = LoadSettings();
        if (settings.Has(section)) read(settings[section]);
        return true;
    } catch (const base::Error& error) {
        if (base::Static<RefusedSettings>().failures.insert(error.Message()).second)
            base::LogWarning("Cannot read \"{0}\" from {1}: {2}", section, SettingsFile, error.Message());
        return false;
    }
}

}  // namespace standins

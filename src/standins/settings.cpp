#include "standins/settings.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/storage/files.h"

namespace standins {
namespace {

engine::JsonField LoadSettings() {
    nlohmann::json settings = nlohmann::json::object();
    for (const std::string& folder : {base::Folders().assets, base::Folders().data}) {
        if (const auto text = engine::ReadFile(folder + "/" + SettingsFile)) {
            settings.merge_patch(engine::ParseJson(*text));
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
        base::LogWarning("Cannot read \"{0}\" from {1}: {2}", section, SettingsFile, error.Message());
        return false;
    }
}

}  // namespace standins

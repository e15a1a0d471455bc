/*
 * Builds string tables from JSON assets and answers lookups from the current one. Load fills the
 * tables and picks an index into them; Select moves that index, stores the language's code and
 * tells listeners. LocalizedString goes through the shared Strings() at each call, so a change of
 * language shows in the next ToString.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr const char* LanguagePreference = "Localization.Language";

Language LoadLanguage(std::string_view folder, const std::string& code) {
    const std::string relative = base::Format("{0}/{1}/", folder, code);
    const std::string absolute = base::Folders().assets + "/" + relative;
    Language language{code};
    std::error_code unreadable;
    // A folder that can't be opened gives an empty loop here, and so ends in the AssetError below.
    for (const auto& file : std::filesystem::directory_iterator(absolute, unreadable)) {
        if (file.path().extension() != ".json") continue;
        for (const auto& [key, text] :
             JsonField::LoadAsset(relative + file.path().filename().string()).Members()) {
            if (!language.strings.emplace(key, text.AsText()).second) text.Fail("is also in another file");
        }
    }
    if (language.strings.empty()) throw AssetError(absolute + " holds no strings");
    return language;
}

}  // namespace

Localization& Strings() {
    return base::Static<Localization>();
}

void Localization::Load(std::string_view folder, const std::vector<std::string>& codes) {
    languages.clear();
    for (const std::string& code : codes) languages.push_back(LoadLanguage(folder, code));
    // Languages stand in the order of the codes, so a position in one list serves for the other.
    const auto wanted =
        std::ranges::find(codes, Preferences().GetString(LanguagePreference, App().info.language));
    current = wanted == codes.end() ? 0 : static_cast<int>(wanted - codes.begin());
}

void Localization::Select(int index) {
    // An index out of range throws in at(), before the preference or the current language has
    // changed.
    Preferences().SetString(LanguagePreference, languages.at(index).code);
    Preferences().Save();
    if (std::exchange(current, index) != index) LanguageChanged.Raise();
}

bool Localization::Has(std::string_view key) const {
    // The readiness test comes first because an empty list has no element to index.
    return IsReady() && languages[current].strings.contains(key);
}

std::string Localization::Get(std::string_view key) const {
    if (Has(key)) return languages[current].strings.find(key)->second;
    base::LogError("No translation found for '{0}'.", key);
    return std::string(key);
}

std::string LocalizedString::ToString() const {
    if (key.empty()) return "";
    const std::string text = Strings().Get(key);
    return arguments.empty() ? text : base::FormatList(text, arguments);
}

}  // namespace engine

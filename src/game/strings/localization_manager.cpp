/*
 * Looks texts up in the engine's string table on each call, and passes the engine's language
 * change on to the game through one static event.
 */
#include "game/strings/localization_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/localization/localization.h"

namespace game {

base::Event<>& LocalizationManager::LanguageDidChanged() {
    // The local type sets this event apart from other plain `base::Event<>` objects kept through
    // `base::Static`.
    struct Changed : base::Event<> {};
    return base::Static<Changed>();
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) {
    return engine::Strings().Get(key);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view paramVal) {
    // The replacement runs on the translated text, so a translation may put "{X}" anywhere.
    return base::ReplaceAll(GetLocalizedString(key), "{X}", paramVal);
}

std::string LocalizationManager::GetLocalizedStringParams(std::string_view key,
                                                          std::vector<base::FormatArg> arguments) {
    return engine::LocalizedString{std::string(key), std::move(arguments)}.ToString();
}

void LocalizationManager::OnStart() {
    engine::Strings().LanguageChanged.Subscribe(this, &LocalizationManager::OnLanguageChanged);
}

void LocalizationManager::OnLanguageChanged() {
    const engine::Localization& strings = engine::Strings();
    if (strings.Languages().at(strings.CurrentIndex()).code == "ar") base::LogInfo("Switch to Arabic");
    LanguageDidChanged().Raise();
}

}  // namespace game

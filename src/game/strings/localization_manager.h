#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/format.h"
#include "game/singleton/singleton.h"

namespace game {

/// Turns a key of the game's string table into the player's language. Nothing is cached.
class LocalizationManager final : public Singleton<LocalizationManager> {
public:
    static constexpr std::string_view LocalizationTable = "SupermarketLocalization";

    static base::Event<>& LanguageDidChanged();

    static std::string GetLocalizedString(std::string_view key);
    /// `paramVal` takes the place of each "{X}".
    static std::string GetLocalizedString(std::string_view key, std::string_view paramVal);
    /// The arguments take the places of "{0}", "{1}" and so on.
    static std::string GetLocalizedStringParams(std::string_view key, std::vector<base::FormatArg> arguments);

private:
    void OnStart() override;
    void OnLanguageChanged();
};

/// `LocalizationManager::GetLocalizedString` for short.
inline std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key);
}

}  // namespace game

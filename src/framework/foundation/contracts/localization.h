#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/metadata/system_locale_provider.h"
#include "framework/foundation/service/core_service.h"

// The framework's optional string tables. No implementation ships with the game, which has its own.
namespace Quorvel::Localization {

/// A language that the tables hold.
class ILanguage {
public:
    virtual ~ILanguage() = default;

    virtual std::string Name() const = 0;
    virtual std::string TranslatedName() const = 0;
    virtual bool RightToLeft() const = 0;
    virtual Metadata::Culture CultureInfo() const = 0;
};

/// For what must be redrawn in a new language.
class ILanguageChangeObserver {
public:
    virtual ~ILanguageChangeObserver() = default;

    virtual void OnRegisteredToLanguageChanges() = 0;
    virtual void OnUnregisteredFromLanguageChanges() = 0;
    virtual void OnLanguageChanged(const ILanguage& language) = 0;
};

/// Looks strings up by key, in the active language unless another is named.
class ILocalizationService : public virtual IAsyncCoreService {
public:
    base::Event<const ILanguage&> LanguageChanged;

    virtual const ILanguage* ActiveLanguage() const = 0;
    virtual const ILanguage* GetLanguage(const std::string& name) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& language = {}) const = 0;
    /// Throws `FormatException` when the values do not fit the string.
    virtual std::string GetStringFormat(const std::string& key,
                                        const std::vector<std::string>& values) const = 0;
    virtual std::optional<std::string> TryGetString(const std::string& key,
                                                    const std::string& language = {}) const = 0;
    virtual std::optional<std::string> TryGetStringFormat(const std::string& key,
                                                          const std::vector<std::string>& values) const = 0;
    virtual std::string ApplyBiDi(const std::string& text) const = 0;
    virtual void SetActiveLanguage(const std::string& name) = 0;
    virtual std::vector<std::string> GetAllLanguageNames() const = 0;
    virtual std::vector<const ILanguage*> GetAllLanguages() const = 0;
    virtual std::vector<std::string> GetAllLocales() const = 0;
    virtual std::vector<std::string> GetAllStrings() const = 0;
    virtual bool ValidateFont(const std::string& font, const std::string& text) const = 0;
    virtual bool FontSupportsLanguage(const std::string& font, const ILanguage& language) const = 0;
    virtual bool ValidateFontForCurrentLanguage(const std::string& font) const = 0;
    virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver& observer) = 0;
    virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver& observer) = 0;
};

using ILocaleService = ILocalizationService;
using ILocaleModule = ILocalizationService;

namespace Internal {

/// What the service needs of a label in order to fit a translation into it.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;

    base::Event<> FontChanged;
    base::Event<> Updated;

    virtual float MaximumWidth() const = 0;
    virtual float MaximumHeight() const = 0;
    virtual float LineSpacing() const = 0;
    virtual int FontSize() const = 0;
    virtual bool Resize() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool SupportRichText() const = 0;
    virtual bool AlwaysApplyBiDi() const = 0;
    virtual std::string Font() const = 0;
    virtual std::string FontStyle() const = 0;
    virtual std::string Context() const = 0;
    virtual float FontPixelScale() const = 0;
    virtual void ApplyScale(float scale) = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Internal

}  // namespace Quorvel::Localization

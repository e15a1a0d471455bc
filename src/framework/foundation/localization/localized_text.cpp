#include "framework/foundation/localization/localized_text.h"

#include "framework/foundation/contracts/localization.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Localization {

void LocalizedEntry::Set(std::string text, bool isKey) {
    isValueLocalizedStringKey = isKey;
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

std::optional<std::string> LocalizedEntry::GetTranslatedString() const {
    const auto* service = Core::GetService<ILocalizationService>();
    return service && isValueLocalizedStringKey ? service->TryGetString(localizedStringKey) : Source();
}

const std::string& LocalizedText::Value() {
    if (isDirty) UpdateValue();
    return value;
}

std::vector<std::string> LocalizedText::Parameters() const {
    std::vector<std::string> texts;
    for (const LocalizedEntry& entry : localizedTextParams)
        texts.push_back(entry.GetTranslatedString().value_or(""));
    return texts;
}

void LocalizedText::SetLocalizedStringKey(std::optional<std::string> key) {
    if (!key) Log::Warning("Setting null reference as a key. Make sure this was intended!");
    localizedEntry.Set(key.value_or(""), true);
    MarkDirty();
}

void LocalizedText::SetRawString(std::optional<std::string> text) {
    if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!");
    localizedEntry.Set(text.value_or(""), false);
    MarkDirty();
}

void LocalizedText::SetParameter(int index, std::string text, bool isKey) {
    if (index < 0) return Exceptions::Throw(base::ArgumentException("Index has to be greater than 0"));
    if (index >= std::ssize(localizedTextParams)) localizedTextParams.resize(index + 1);
    localizedTextParams[index].Set(std::move(text), isKey);
    MarkDirty();
}

void LocalizedText::EndBatchEdit() {
    batchEditingSemaphore.Release();
    if (batchEditingSemaphore.IsUnlocked() && isDirty) UpdateValue();
}

void LocalizedText::MarkDirty() {
    isDirty = true;
    BecameDirty.Raise();
    if (batchEditingSemaphore.IsUnlocked()) UpdateValue();
}

void LocalizedText::UpdateValue() {
    value = Resolve();
    isDirty = false;
    ValueUpdated.Raise();
}

std::string LocalizedText::Resolve() const {
    const auto* service = Core::GetService<ILocalizationService>();
    const std::string& source = localizedEntry.Source();
    if (!service) return source;

    const bool isKey = localizedEntry.isValueLocalizedStringKey;
    if (const std::vector<std::string> parameters = Parameters(); !parameters.empty()) {
        try {
            if (isKey) return service->GetStringFormat(source, parameters);
            return base::FormatList(source,
                                    std::vector<base::FormatArg>(parameters.begin(), parameters.end()));
        } catch (const base::FormatException& error) {
            Log::ErrorFormat(
                "Incorrect parameters count ({0}) in LocalizedText using localized string key \"{1}\". "
                "FormatException message: {2}",
                parameters.size(), localizedEntry.localizedStringKey, error.Message());
        }
    }
    return isKey ? service->GetString(source) : source;
}

}  // namespace Quorvel::Localization

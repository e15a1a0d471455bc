#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/collections/semaphore.h"

namespace Quorvel::Localization {

/// A key into the localization service, or a raw text.
struct LocalizedEntry {
    LocalizedEntry() = default;
    explicit LocalizedEntry(std::string text, bool isKey = true) { Set(std::move(text), isKey); }

    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;

    void Fields(auto& f) {
        f("isValueLocalizedStringKey", isValueLocalizedStringKey, {.formerly = "isLocaleKey"});
        f("localizedStringKey", localizedStringKey, {.formerly = "localeKey"});
        f("rawString", rawString);
    }

    void Set(std::string text, bool isKey);
    /// The key or the raw text, whichever the entry is.
    const std::string& Source() const { return isValueLocalizedStringKey ? localizedStringKey : rawString; }
    /// Nothing for a key that the service lacks; without a service, the key itself.
    std::optional<std::string> GetTranslatedString() const;
};

/// A text with numbered parameters that resolves itself when needed and tells listeners when it changes.
class LocalizedText {
public:
    explicit LocalizedText(LocalizedEntry entry = {}, std::vector<LocalizedEntry> parameters = {})
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}

    base::Event<> BecameDirty;
    base::Event<> ValueUpdated;

    void Fields(auto& f) {
        f("localizedEntry", localizedEntry, {.formerly = "labelText"});
        f("localizedTextParams", localizedTextParams, {.formerly = "labelTextParams"});
    }

    const LocalizedEntry& Entry() const { return localizedEntry; }
    const std::vector<LocalizedEntry>& ParameterEntries() const { return localizedTextParams; }

    /// Without a localization service this is the key or the raw text, with no parameter filled in.
    const std::string& Value();
    /// The text as last resolved.
    const std::string& ToString() const { return value; }
    std::vector<std::string> Parameters() const;

    /// An absent text warns and counts as empty.
    void SetLocalizedStringKey(std::optional<std::string> key);
    void SetRawString(std::optional<std::string> text);
    /// Parameters that are skipped become empty keys. A negative index goes to the exceptions policy.
    void SetLocalizedStringParameter(int index, std::string key) {
        SetParameter(index, std::move(key), true);
    }
    void SetRawStringParameter(int index, std::string text) { SetParameter(index, std::move(text), false); }

    /// Between these, changes resolve nothing. They may nest.
    void BeginBatchEdit() { batchEditingSemaphore.Raise(); }
    void EndBatchEdit();

private:
    void SetParameter(int index, std::string text, bool isKey);
    void MarkDirty();
    void UpdateValue();
    std::string Resolve() const;

    LocalizedEntry localizedEntry;
    std::vector<LocalizedEntry> localizedTextParams;
    Semaphore batchEditingSemaphore;
    std::string value;
    bool isDirty = true;
};

// Older names.
using LabelText = LocalizedEntry;
using LabelContent = LocalizedText;

}  // namespace Quorvel::Localization

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/format.h"

namespace engine {

struct Language {
    std::string code;  ///< "en".
    std::map<std::string, std::string, std::less<>> strings;
};

/// The game's string table in each of its languages.
class Localization {
public:
    /// Reads `folder`/CODE/*.json under the assets for each code, inside the call. Then chooses the stored
    /// language, or else the system's, or else the first. Throws `AssetError`.
    void Load(std::string_view folder, const std::vector<std::string>& codes);
    bool IsReady() const { return !languages.empty(); }

    const std::vector<Language>& Languages() const { return languages; }
    int CurrentIndex() const { return current; }
    /// Stores the choice as a preference.
    void Select(int index);
    base::Event<> LanguageChanged;

    bool Has(std::string_view key) const;
    /// A missing key is logged as an error and stands for itself.
    std::string Get(std::string_view key) const;

private:
    std::vector<Language> languages;
    int current = 0;
};

Localization& Strings();

/// A key with its arguments, looked up anew each time. An empty key reads as empty.
struct LocalizedString {
    std::string key;
    std::vector<base::FormatArg> arguments;  ///< For "{0}", "{1}"; without any, braces stay as they are.

    std::string ToString() const;
};

}  // namespace engine

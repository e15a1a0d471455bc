/*
 * Builds the runtime configuration from the shipped text plus the stored patch, and changes the
 * live one when a new patch arrives. Loading goes from text to parsed tree to stored patch;
 * patching parses, merges, stores and then updates Core::Config(). A stored patch is two files and
 * two preference entries that belong together: the patch, its counter-patch, its id and the hash
 * of the build it was made for. The hash and the cached configuration live in one shared State, so
 * SetConfigHash must run before a load that is to be judged by it.
 */
#include "framework/foundation/config/config_tools.h"

#include "base/log.h"
#include "engine/storage/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_hash.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/toolkit/constants.h"
#include "framework/foundation/utility/file_utility.h"

namespace Quorvel::Config::ConfigTools {
namespace {

using namespace Serialization::Json;
using namespace Utility;

constexpr const char* PatchFile = "lastPatch.json";
constexpr const char* CounterPatchFile = "lastCounterPatch.json";
constexpr const char* PatchIdKey = "Core_LastPatchId";
constexpr const char* PatchedHashKey = "Core_PatchedConfigHash";
constexpr TargetDirectory PatchFolder = TargetDirectory::PersistentDataPath;

struct State {
    std::shared_ptr<Config> lastLoadedConfig;
    std::string buildHash = Data::Config::ConfigHash::HashValue;
    bool isConfigFileUnchanged = false;
};

// The plain resource wins; the compressed one is tried when the plain one is missing or empty.
std::optional<std::string> LoadShippedText() {
    if (auto text = engine::LoadTextResource("Core/config"); text && !text->empty()) return text;
    Log::Warning("Could not load local Config");

    const auto compressed = engine::LoadTextResource("Core/compressed_config");
    if (!compressed || compressed->empty()) {
        Log::Warning(compressed ? "Local config is empty" : "Local config not found");
        return std::nullopt;
    }
    std::string text = FileUtility::WithoutByteOrderMark(engine::Gunzip(*compressed));
    Log::Info("Loaded local config from compressed file.");
    return text;
}

// Logs and rethrows: a damaged patch can be dropped, but the shipped text is what everything else
// is laid over.
std::shared_ptr<Config> ParseShipped(const std::string& text) {
    try {
        return std::make_shared<Config>(*JsonParser::ParseJsonToPropertyTree(text));
    } catch (const base::Error&) {
        Log::Error("Corrupted config file. Check config.json.");
        throw;
    }
}

bool HasStoredPatch() {
    return FileUtility::FileExists(PatchFile, PatchFolder);
}

// A counter-patch holds values from one build's configuration, so a patch kept under another hash
// is not used.
bool StoredPatchFitsBuild() {
    return engine::Preferences().GetString(PatchedHashKey) == GetConfigHash();
}

void DropStoredPatch() {
    // Cleared before the files go, so that a patch that could not be deleted still fails
    // StoredPatchFitsBuild for a non-empty build hash.
    engine::Preferences().SetString(PatchedHashKey, "");
    base::Guarded(DeleteLastConfigPatch);
}

/// The reader accepts text that ends early, so only the id tells a cut file from a whole one.
bool MatchesStoredId(const std::string& text) {
    const std::string id = engine::Preferences().GetString(PatchIdKey);
    return id.empty() || id == GetChecksum(text);
}

/// Null when the patch cannot be used.
PropertyTree::Ptr ReadStoredPatch() {
    try {
        const auto text = FileUtility::ReadTextFile(PatchFile, PatchFolder);
        if (text && !text->empty() && MatchesStoredId(*text))
            return JsonParser::ParseJsonToPropertyTree(*text);
        Log::Error("The stored config patch is damaged and was dropped.");
    } catch (const base::Error& error) {
        Log::ErrorFormat("The stored config patch is damaged and was dropped.\n{0}", base::Describe(error));
    }
    return nullptr;
}

bool WritePatchFiles(const std::string& patchText, const PropertyTree& counterPatch) {
    try {
        // HasStoredPatch looks only for the patch file, so that file is written last, and only
        // once the counter-patch is on the disk.
        return FileUtility::WriteTextFile(CounterPatchFile, JsonParser::GetJsonFromPropertyTree(counterPatch),
                                          PatchFolder) &&
               FileUtility::WriteTextFile(PatchFile, patchText, PatchFolder);
    } catch (const engine::IoError&) {
        return false;
    }
}

void StorePatch(const std::string& patchText, const PropertyTree& counterPatch) {
    if (!WritePatchFiles(patchText, counterPatch)) {
        return Log::Error("Could not save patch on the disk because of I/O Exception");
    }
    engine::Preferences().SetString(PatchIdKey, GetChecksum(patchText));
    engine::Preferences().SetString(PatchedHashKey, GetConfigHash());
    engine::Preferences().Save();
}

/// Stores the patch when asked to, and gives what must be merged to get from the live values to the patched
/// ones; null when that cannot be known.
PropertyTree::Ptr PrepareUpdate(const std::string& text, bool permanent) {
    // Parsed before anything is stored, so text that the parser rejects throws to ApplyPatch and
    // leaves the files alone.
    const PropertyTree::Ptr patch = JsonParser::ParseJsonToPropertyTree(text);
    PropertyTree::Ptr oldCounter;
    if (HasStoredPatch() && StoredPatchFitsBuild()) {
        const auto counterText = FileUtility::ReadTextFile(CounterPatchFile, PatchFolder);
        if (!counterText || counterText->empty()) {
            Log::Error(
                "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
            return nullptr;
        }
        oldCounter = JsonParser::ParseJsonToPropertyTree(*counterText);
    }
    // The old counter-patch comes first because the live value of a key patched before is no
    // longer the original. This must precede the Update below, which overwrites those originals.
    if (permanent) StorePatch(text, *ThreeWayMerge(*patch, oldCounter.get(), &Core::Config()));
    if (!oldCounter) return patch;
    // Undoes the old patch and applies the new one in a single merge. With a shipped a=1 and b=2,
    // a first patch a=5 leaves the counter-patch a=1; a second patch b=7 then gives a=1 and b=7,
    // so a returns to its shipped value.
    oldCounter->Update(*patch);
    return oldCounter;
}

/// What one tree holds under a key: a value, a child tree, or neither.
struct Member {
    Member(const PropertyTree* parent, const std::string& key) {
        if (parent && parent->ContainsPropertyKey(key)) property = parent->GetProperty(key);
        if (parent && parent->ContainsPropertyTreeKey(key)) tree = parent->GetPropertyTree(key);
    }

    bool Exists() const { return property || tree; }

    PropertyTree::PropertyPtr property;
    PropertyTree::Ptr tree;
};

/// `touched` is the part of the source under `key`; null when the source replaces the member whole.
void AddRestoringMember(PropertyTree& merged, const std::string& key, const PropertyTree* touched,
                        const Member& first, const Member& second) {
    const Member& original = first.Exists() ? first : second;
    if (original.tree) {
        // A value that replaces a whole tree gives no keys to follow, so the keys of the tree
        // itself are used: a patch shop=5 over a live shop with a=1 and b=2 records both a and b.
        const PropertyTree& keys = touched ? *touched : second.tree ? *second.tree : *first.tree;
        merged.AddPropertyTree(key, ThreeWayMerge(keys, first.tree.get(), second.tree.get()));
    } else if (original.property) {
        merged.AddProperty(key, original.property);
    } else {
        // The patch adds this key. Recording null makes the counter-patch name it, so that the
        // next patch can blank the value.
        merged.AddProperty(key, std::make_shared<JsonProperty>("null", JsonObjectType::Null));
    }
}

}  // namespace

std::shared_ptr<Config> LoadConfig(bool force) {
    auto& cached = base::Static<State>().lastLoadedConfig;
    if (force || !cached) cached = LoadConfigFromFile();
    return cached;
}

void ResetConfigCache() {
    base::Static<State>().lastLoadedConfig.reset();
}

std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& text) {
    if (!text) return std::make_shared<Config>();
    const auto config = ParseShipped(*text);
    if (!HasStoredPatch()) return config;

    // A patch from another build is not even read; it gives null, as a damaged one does, and both
    // are dropped.
    if (const auto patch = StoredPatchFitsBuild() ? ReadStoredPatch() : nullptr) {
        config->Update(*patch);
    } else {
        DropStoredPatch();
    }
    return config;
}

std::shared_ptr<Config> LoadConfigFromFile() {
    return LoadConfigFromText(LoadConfigText());
}

std::optional<std::string> LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        const std::string path = FileUtility::CombinePath({"Core", Constants::ConfigFilename});
        if (auto text = FileUtility::ReadTextFile(path, TargetDirectory::StreamingAssets)) return text;
    }
    auto text = LoadShippedText();
    if (text) base::Static<State>().isConfigFileUnchanged = ValidateHash(*text);
    return text;
}

const std::string& GetConfigHash() {
    return base::Static<State>().buildHash;
}

void SetConfigHash(std::string hash) {
    base::Static<State>().buildHash = std::move(hash);
}

std::string GetChecksum(std::string_view text) {
    return CryptographyUtility::MD5(text);
}

bool ValidateHash(std::string_view text) {
    return GetChecksum(text) == GetConfigHash();
}

bool IsConfigFileUnchanged() {
    return base::Static<State>().isConfigFileUnchanged;
}

void ApplyPatch(const std::string& text, bool permanent) {
    // The id alone is not enough, since the file may be gone. A patch that was not permanent
    // stores no id, so sending it again applies it again.
    if (engine::Preferences().GetString(PatchIdKey) == GetChecksum(text) && HasStoredPatch()) {
        return Log::Info("New patch is identical to currently applied one");
    }
    PropertyTree::Ptr update;
    try {
        update = PrepareUpdate(text, permanent);
    } catch (const base::Error& error) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}",
                         base::Describe(error));
    }
    // Still null when parsing failed or the old counter-patch could not be read, and then the live
    // configuration stays as it is.
    if (update) base::Guarded([&] { Core::Config().Update(*update); });
}

void DeleteLastConfigPatch() {
    // With the id gone, the same patch can be applied again later.
    engine::Preferences().SetString(PatchIdKey, "");
    FileUtility::DeleteFile(PatchFile, PatchFolder);
    FileUtility::DeleteFile(CounterPatchFile, PatchFolder);
}

// The shape comes from the source alone: a key found only in the first or second tree is left out.
// Nested trees recurse through AddRestoringMember.
PropertyTree::Ptr ThreeWayMerge(const PropertyTree& source, const PropertyTree* first,
                                const PropertyTree* second) {
    const auto merged = std::make_shared<PropertyTree>();
    for (const auto& [key, touched] : source.PropertyTrees()) {
        AddRestoringMember(*merged, key, touched.get(), {first, key}, {second, key});
    }
    for (const auto& [key, _] : source.Properties()) {
        AddRestoringMember(*merged, key, nullptr, {first, key}, {second, key});
    }
    return merged;
}

}  // namespace Quorvel::Config::ConfigTools

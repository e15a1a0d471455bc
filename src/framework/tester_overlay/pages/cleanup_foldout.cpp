#include "framework/tester_overlay/pages/cleanup_foldout.h"

#include <cstdlib>
#include <system_error>

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/utility/application.h"
#include "sdk/crash_reports.h"
#include "sdk/plugins.h"

namespace Quorvel::VazezaDID {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FolderLockName = ".lock";

bool IsForbiddenFolder(const fs::path& folder) {
    if (folder.empty() || !folder.is_absolute() || folder == folder.root_path()) return true;
    const char* home = std::getenv("HOME");
    std::error_code error;
    return home && *home && fs::equivalent(folder, home, error);
}

}  // namespace

bool CleanupFoldout::ClearPersistentDataPath(const fs::path& folder) {
    std::error_code error;
    const fs::path normal = folder.lexically_normal();
    if (IsForbiddenFolder(normal) || !fs::is_directory(fs::symlink_status(normal, error))) {
        base::LogError("[VazezaDID:Cleanup] Refused to clear '{0}'", folder.string());
        return false;
    }
    try {
        engine::CheckWrite(normal.string());
    } catch (const engine::IoError& refused) {
        base::LogError("[VazezaDID:Cleanup] Refused to clear '{0}': {1}", folder.string(), refused.Message());
        return false;
    }
    bool cleared = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(normal, error)) {
        if (entry.path().filename() == FolderLockName) continue;
        // Links are removed themselves; what they point at stays.
        fs::remove_all(entry.path(), error);
        if (error) {
            base::LogError("[VazezaDID:Cleanup] Could not delete '{0}': {1}", entry.path().string(),
                           error.message());
            cleared = false;
        }
    }
    fs::create_directories(normal, error);
    return cleared && !error;
}

void CleanupFoldout::ReinitializeCore() {
    base::LogInfo("Re-initializing Core");
    Core::Deinitialize([] { Core::Initialize(); });
}

void CleanupFoldout::FillContent(IElementFactory& factory) {
    const std::string folder = Engine::Application::Current().PersistentDataPath;
    factory.AddLabel(folder);
    factory.AddConfirmation("Clear Persistent Data Path", [&factory, folder] {
        factory.LogResult("Deleting everything in the persistent data folder " + folder);
        if (!ClearPersistentDataPath(folder)) factory.LogResult("Some of it could not be deleted");
    });
    factory.AddConfirmation("Clear Player Prefs", [&factory] {
        engine::Preferences().DeleteAll();
        factory.LogResult("Deleted all player preferences");
    });
    factory.AddConfirmation("CrashTest", [&factory] {
        factory.LogResult("Starting crash test (Android only)");
        // The installed crash reporter takes it as an error that nobody caught, as it would a real one.
        sdk::Get<sdk::ICrashReports>().ReportUncaught("This is a test crash, ignore.");
    });
    factory.AddConfirmation("Quit", [] { engine::App().RequestQuit(); });
    factory.AddButton("Core Reinit", &ReinitializeCore);
}

}  // namespace Quorvel::VazezaDID

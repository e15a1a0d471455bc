/*
 * Holds the state that the program shares with its surroundings: the device's description, focus,
 * the wish to quit and links to open. A change of focus or a quit is passed on to the scene first
 * and the preferences are saved after it.
 */
#include "engine/platform/application.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "base/log.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/net/url.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

/// Such as "de_AT.UTF-8" or "C".
std::string_view LocaleName() {
    // An empty variable counts as unset, so the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "";
}

}  // namespace

void ApplicationInfo::ReadDevice() {
    if (utsname system{}; uname(&system) == 0) {
        operatingSystem = base::Format("{0} {1}", system.sysname, system.release);
        deviceModel = base::Format("Desktop {0}", system.machine);
    }
    const std::string_view locale = LocaleName();
    // "de_AT.UTF-8" is cut to "de_AT" and gives "de" and "AT". "C" has no part of two letters, so
    // both fields keep their values.
    const auto parts = base::Split(locale.substr(0, locale.find_first_of(".@")), '_');
    if (parts[0].size() == 2) language = base::ToLower(parts[0]);
    if (parts.size() > 1 && parts[1].size() == 2) region = base::ToUpper(parts[1]);
}

Application& App() {
    return base::Static<Application>();
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    FocusChanged.Raise(focused);
    Scene::Current().NotifyFocus(focused);
    Scene::Current().NotifyPause(!focused);
    // Saved last, to include what the handlers above have stored.
    Preferences().Save();
}

bool Application::IsQuitRequested() const {
    // Taking a signal uses it up, so the answer is kept for later calls.
    if (!quitRequested) quitRequested = TakeQuitSignal();
    return quitRequested;
}

void Application::NotifyQuit() {
    SetFocused(false);
    Scene::Current().NotifyQuit();
    // The save in `SetFocused` came before the quit hooks, or was skipped if focus was already
    // lost.
    Preferences().Save();
}

void Application::OpenUrl(const std::string& url) const {
    if (!Url::Parse(url)) return base::LogWarning("Not a link that can be opened: {0}", url);
    base::LogInfo("Opening {0}", url);
    if (urlOpener) urlOpener(url);
}

}  // namespace engine

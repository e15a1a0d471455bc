#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/math/vector.h"
#include "engine/platform/clipboard.h"

namespace engine {

/// What the program and the device say of themselves. The program fills it in at boot.
struct ApplicationInfo {
    std::string productName = "Forecourt";
    std::string companyName = "Forecourt Team";
    std::string identifier = "org.example.forecourt";
    std::string version = "1.0.0";
    /// The services and their servers know phones only, so the desktop build passes for one.
    std::string platform = "Android";
    std::string installerName;
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
    std::string language = "en";  ///< Two lower-case letters.
    std::string region = "US";    ///< Two upper-case letters.
    bool isDebugBuild = false;
    bool networkReachable = true;

    /// Takes the device's fields from the system and its locale variables.
    void ReadDevice();
};

struct ScreenInfo {
    int width = 1280;  ///< Pixels.
    int height = 720;
    float dpi = 160;
    /// Pixels at each edge that a notch or a system bar covers. A desktop window has none.
    struct {
        float left = 0, right = 0, top = 0, bottom = 0;
    } unsafeMargins;

    Vec2 Size() const { return Vec2(width, height); }
};

/// The program as the operating system sees it. Without a window the clipboard is the program's own and links
/// only get logged.
class Application {
public:
    ApplicationInfo info;
    ScreenInfo screen;

    bool IsFocused() const { return focused; }
    /// Tells the components (focus, then pause) and stores the preferences. Game time stands while unfocused.
    void SetFocused(bool value);
    base::Event<bool> FocusChanged;

    /// Asks the program to end after this frame.
    void RequestQuit() { quitRequested = true; }
    /// Also true once a quit signal has come that `HoldQuitSignals` held back.
    bool IsQuitRequested() const;
    /// Loses focus, then tells the components that the program ends.
    void NotifyQuit();

    /// Hands a valid absolute link to `urlOpener`; anything else is refused with a warning.
    void OpenUrl(const std::string& url) const;
    std::function<void(const std::string&)> urlOpener;

    std::string Clipboard() const { return systemClipboard ? systemClipboard->Text() : ownClipboard.Text(); }
    void SetClipboard(const std::string& text) {
        (systemClipboard ? *systemClipboard : ownClipboard).SetText(text);
    }
    /// The one to use in place of the program's own; null gives that back. The caller keeps it alive.
    void UseClipboard(IClipboard* clipboard) { systemClipboard = clipboard; }

private:
    MemoryClipboard ownClipboard;
    IClipboard* systemClipboard = nullptr;
    bool focused = true;
    mutable bool quitRequested = false;
};

Application& App();

inline const ScreenInfo& Screen() {
    return App().screen;
}

}  // namespace engine

/*
 * Finds the platform number in a text resource, keeps it in shared state and turns it into a name.
 * Current loads the number when needed, and ReloadCurrentPlatformFile replaces it at any time.
 */
#include "framework/foundation/toolkit/platform.h"

#include "base/numbers.h"
#include "engine/storage/resources.h"

namespace Quorvel::Platform {
namespace {

struct State {
    // Negative means not loaded yet, which makes the first Current read the resource.
    int current = MissingPlatformFile;
};

}  // namespace

int Current() {
    if (base::Static<State>().current < 0) ReloadCurrentPlatformFile();
    return base::Static<State>().current;
}

void ReloadCurrentPlatformFile() {
    const auto text = engine::LoadTextResource(PlatformFileResourcePath);
    // Text that is no number becomes Unknown, which is 0 and therefore kept. A missing resource
    // stays at -2, so the next Current tries again.
    base::Static<State>().current = text ? base::ParseInt(*text).value_or(Unknown) : MissingPlatformFile;
}

std::string_view GetPlatformName(int platform) {
    // The position is the platform number, so the order must follow the constants in the header.
    // No constant has number 6, and its entry only keeps macOS at 7.
    constexpr std::string_view NamesByNumber[] = {"Unknown",
                                                  "iOS",
                                                  "tvOS",
                                                  "Android",
                                                  "Amazon",
                                                  "WSAPlayer",
                                                  "Unknown",
                                                  "macOS",
                                                  "WindowsStandalone",
                                                  "Linux",
                                                  "WebGL",
                                                  "SamsungTV",
                                                  "Nintendo Switch",
                                                  "Dedicated Server",
                                                  "PS4",
                                                  "PS5",
                                                  "XboxOne",
                                                  "XboxSeries"};
    // Numbers outside the table are named like 0: 17 gives "XboxSeries", while 18 and -2 give
    // "Unknown".
    return NamesByNumber[platform >= 0 && platform < std::ssize(NamesByNumber) ? platform : Unknown];
}

std::string_view CurrentPlatformName() {
    return GetPlatformName(Current());
}

}  // namespace Quorvel::Platform

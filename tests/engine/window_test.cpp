/*
 * Opens real Window objects and checks how they meet the operating system: signals, a missing
 * display, the clipboard and the program that opens links. Tests steer the process through
 * environment variables, which have to be set before the window or child process that reads them
 * is created. The link tests put a small script named xdg-open on the PATH and read back the file
 * it writes.
 */
#include "engine/window/window.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Opens windows on SDL's invisible driver, and puts the environment back afterwards.
class WindowTest : public tests::EngineTest {
protected:
    WindowTest() { SetVariable("SDL_VIDEODRIVER", "offscreen"); }
    ~WindowTest() override {
        for (const auto& [name, value] : former) Write(name, value);
    }

    void SetVariable(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // try_emplace keeps the first value seen. SDL_VIDEODRIVER can be set by the constructor
        // and again by a test, and still returns to what it was before the fixture; nullopt
        // records that it was unset.
        former.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        Write(name, value);
    }

private:
    static void Write(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), true) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> former;
};

TEST_F(WindowTest, DrawsAtItsSizeAndAsksToQuitOnASignal) {
    CreateNode("Camera").Add<Camera>();
    Window window({.width = 400, .height = 300});
    window.PollEvents();
    EXPECT_EQ(Screen().Size(), Vec2(400, 300));
    EXPECT_GT(window.Present().drawCalls, 0);
    EXPECT_TRUE(App().IsFocused());
    EXPECT_FALSE(App().IsQuitRequested());

    std::raise(SIGTERM);
    window.PollEvents();
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(WindowTest, RefusesToOpenWithoutADisplay) {
    SetVariable("SDL_VIDEODRIVER", "x11");
    SetVariable("DISPLAY", std::nullopt);
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<GraphicsException>(testing::StartsWith("No display was found")));
}

TEST_F(WindowTest, HandsALinkToTheSystemAsOneUntouchedArgument) {
    const std::string opener = folder + "/xdg-open";
    // The script writes its argument count and first argument beside itself. The link holds
    // characters a shell would expand or split on, so any shell on the way would change the
    // recorded line.
    std::ofstream(opener) << "#!/bin/sh\necho \"$# $1\" > \"$0.txt\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    SetVariable("PATH", folder);

    Window window({});
    const std::string link = "https://example.org/?a=$(id);b='c'&d";
    App().OpenUrl(link);
    std::string arguments;
    // The opener is a separate process, so its output has to be waited for.
    ASSERT_TRUE(WaitUntil([&] { return !!std::getline(std::ifstream(opener + ".txt"), arguments); }));
    EXPECT_EQ(arguments, "1 " + link);
}

TEST_F(WindowTest, TheLinksOpenerStartsWithTheFileSizeSignalThatTheGameIgnoresAtItsDefault) {
    const std::string opener = folder + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\ngrep SigIgn /proc/$$/status > \"$0.txt\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The system folders are added because this script runs grep, whereas the echo of the test
    // above is built into the shell.
    SetVariable("PATH", folder + ":/usr/bin:/bin");
    // An ignored signal stays ignored across exec, so the child would inherit this unless the
    // launch resets it.
    const auto former = std::signal(SIGXFSZ, SIG_IGN);

    Window window({});
    App().OpenUrl("https://example.org/");
    std::signal(SIGXFSZ, former);
    std::string ignored;
    ASSERT_TRUE(WaitUntil([&] { return !!std::getline(std::ifstream(opener + ".txt"), ignored); }));
    ASSERT_TRUE(ignored.starts_with("SigIgn:")) << ignored;
    // Skips the seven characters of "SigIgn:" and reads the rest as hexadecimal. Signal n has bit
    // n - 1, so where SIGXFSZ is 25 the tested bit is 0x1000000.
    const std::uint64_t mask = std::stoull(ignored.substr(7), nullptr, 16);
    EXPECT_EQ(mask & (std::uint64_t{1} << (SIGXFSZ - 1)), 0u) << ignored;
}

TEST_F(WindowTest, CopiesToTheSystemsClipboardWhileOpen) {
    App().SetClipboard("before");
    {
        // The inner scope destroys the window before the last check, which expects the text stored
        // earlier and not the one copied while it was open.
        Window window({});
        EXPECT_EQ(App().Clipboard(), "");
        App().SetClipboard("while open");
        EXPECT_EQ(App().Clipboard(), "while open");
    }
    EXPECT_EQ(App().Clipboard(), "before");
}

}  // namespace
}  // namespace engine

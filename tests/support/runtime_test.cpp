/*
 * Builds a runtime over a fresh temporary folder, copies its log lines into the fixture and turns
 * errors that nobody took into test failures. `StartRuntime` makes a new clock, runtime and log
 * subscription each time, while the folder and the collected lines last through restarts.
 */
#include "support/runtime_test.h"

#include <filesystem>
#include <thread>

#include "base/scheduler.h"
#include "base/text.h"

namespace tests {

RuntimeTest::RuntimeTest() : folder(std::filesystem::temp_directory_path() / "forecourt-test-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::runtime_error("No temporary folder.");
    settings = {.paths = {folder + "/data", folder + "/cache", FORECOURT_ASSETS_DIR}, .seed = 1};
    std::filesystem::create_directory(settings.paths.data);
    std::filesystem::create_directory(settings.paths.cache);
    StartRuntime(base::SteppedClock().UtcNow());
}

RuntimeTest::~RuntimeTest() {
    // Ended here and not with the members: `errors`, `lines` and `logMutex` are destroyed before
    // `runtime`, whose log subscription uses them.
    runtime.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error line: " << error;
    std::filesystem::remove_all(folder);
}

void RuntimeTest::RestartRuntime(double secondsAway) {
    runtime.reset();
    // The old clock outlives its runtime through `clock`, so the new one can start from its time.
    StartRuntime(clock->UtcNow() + base::TimeSpan::FromSeconds(secondsAway));
}

void RuntimeTest::StartRuntime(base::DateTime now) {
    settings.clock = clock = std::make_shared<base::SteppedClock>(now);
    runtime = std::make_unique<base::Runtime>(settings);
    base::Static<base::LogStream>().Logged.Subscribe(nullptr, [this](const base::LogEntry& entry) {
        constexpr std::size_t MostErrorsKept = 20;
        // Lines may come from other threads than the test's.
        const std::lock_guard lock(logMutex);
        lines.push_back(entry.text);
        if (entry.IsError() && errors.size() < MostErrorsKept) errors.push_back(entry.text);
    });
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    const std::lock_guard lock(logMutex);
    return std::exchange(errors, {});
}

bool RuntimeTest::WasLogged(std::string_view part) const {
    const std::lock_guard lock(logMutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return base::Contains(line, part); });
}

bool RuntimeTest::WaitUntil(const std::function<bool()>& done, double patience) {
    // Real time, as the stepped clock stands still while this loop polls.
    const base::SystemClock real;
    while (!done()) {
        if (real.Seconds() > patience) return false;
        Poll();
        std::this_thread::yield();
    }
    return true;
}

void RuntimeTest::Poll() {
    base::Static<base::Scheduler>().Pump();
}

}  // namespace tests

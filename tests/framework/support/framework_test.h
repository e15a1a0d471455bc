#pragma once

#include <string>
#include <vector>

#include "framework/foundation/core/core.h"
#include "framework/foundation/service/register_service.h"
#include "support/engine_test.h"

namespace tests {

/// Boots the framework as the program does: the foundation with its five configurable services, what the test
/// registers, and the shipped configuration with the test's changes. Information lines reach the log.
class FrameworkTest : public EngineTest {
protected:
    /// Adds the test's services, pages and stand-ins. Called in every runtime, before anything starts.
    virtual void Register(base::TypeRegistry&) {}

    /// Merges JSON into the configuration file of the next launch. Lists merge by index.
    void Configure(std::string json) { configChanges.push_back(std::move(json)); }

    /// Everything up to the scene: registrations, configuration and logger.
    void Prepare();
    /// `Prepare`, unless that was done, then the start of `Core`. Services that report later need frames.
    void Boot();
    /// `Boot` in a new runtime over the same folders.
    void Relaunch(double secondsAway = 0);

private:
    std::string ConfigText() const;

    std::vector<std::string> configChanges{
        R"({"logger": {"releaseBuildFilterSettings": {"typeFilter": 7}}})"};
};

}  // namespace tests

/*
 * Builds the configuration for a test, registers the services and starts the framework, once per
 * runtime. Boot prepares only when no logger exists yet, and Relaunch renews the runtime before it
 * boots again.
 */
#include "framework/support/framework_test.h"

#include "engine/storage/codecs.h"
#include "engine/storage/resources.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/foundation.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/logger/log.h"

namespace tests {

using namespace Quorvel::Serialization::Json::JsonParser;

std::string FrameworkTest::ConfigText() const {
    const auto tree = ParseJsonToPropertyTree(engine::LoadTextResource("Core/config").value());
    // Changes apply in the order they were added, so a later one wins over an earlier one.
    for (const std::string& change : configChanges) tree->Update(*ParseJsonToPropertyTree(change));
    return GetJsonFromPropertyTree(*tree);
}

void FrameworkTest::Prepare() {
    const std::string text = ConfigText();
    engine::AddResource("Core/config", text);
    // The hash must come from the very text installed above, changes included.
    Quorvel::Config::ConfigTools::SetConfigHash(engine::Md5Hex(text));

    Quorvel::RegisterFoundation(base::Types());
    Register(base::Types());
    Quorvel::RegisterConfigurableServices(base::Types());
    Quorvel::PrepareFramework();
}

void FrameworkTest::Boot() {
    if (!Quorvel::Log::IsCreated()) Prepare();
    Quorvel::RuntimeInitializeOnLoad();
}

void FrameworkTest::Relaunch(double secondsAway) {
    RestartRuntime(secondsAway);
    Boot();
}

}  // namespace tests

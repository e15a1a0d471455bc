#include <algorithm>

#include "app/boot.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/modal.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/core.h"
#include "support/engine_test.h"

namespace app {
namespace {

using FrameworkBootTest = tests::EngineTest;

/// A modal screen brings an event system of its own, which does not count.
auto EventSystemCount() {
    return std::ranges::count_if(engine::Scene::Current().FindAll<engine::EventSystem>(),
                                 [](const engine::Ref<engine::EventSystem>& events) {
                                     return !events->GetNode().Get<engine::Modal>();
                                 });
}

TEST_F(FrameworkBootTest, TheShippedConfigurationStartsEveryServiceAndStartsThemAgain) {
    Boot();
    EXPECT_TRUE(Quorvel::Config::ConfigTools::IsConfigFileUnchanged());
    EXPECT_EQ(EventSystemCount(), 1) << "The scene's start hooks need one.";
    ASSERT_TRUE(RunUntil(Core::IsInitialized, 5));
    RunFrames(10);

    bool restarted = false;
    Core::Deinitialize([&] { Core::Initialize([&](bool succeeded) { restarted = succeeded; }); });
    ASSERT_TRUE(RunUntil([&] { return restarted; }, 5));
    RunFrames(10);
    EXPECT_EQ(EventSystemCount(), 1);
}

}  // namespace
}  // namespace app

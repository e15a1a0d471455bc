/*
 * Opens the tester overlay with a configuration entry for every page type found by reflection,
 * expands the pages one by one, and does it all again after the core has been restarted. Frames
 * are run between the steps, so that the overlay can act on each change before the next.
 */
#include "app/boot.h"
#include "engine/document/widgets.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/utility/reflection_utility.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/styles.h"
#include "framework/tester_overlay/vazezadid_service.h"
#include "support/engine_test.h"

namespace app {
namespace {

using namespace Quorvel::VazezaDID;
namespace doc = engine::document;

class OverlayPagesTest : public tests::EngineTest {
protected:
    /// Opens the overlay with every page, the hidden ones too, and expands each in turn.
    void OpenEveryPage() {
        auto& pages = Configuration::GetConfigNode()->enabledStatusConfiguration.foldoutStatus;
        for (const auto& type :
             Quorvel::Utility::ReflectionUtility::GetInheritingTypes<IVazezaDIDFoldout>()) {
            pages.push_back({.foldoutName = std::string(type.ShortName()), .enabled = true});
        }
        auto* overlay = Core::GetService<VazezaDIDService>();
        overlay->Show();
        RunFrames(2);
        // A failed ASSERT returns from this helper only; the test is marked as failed, but its
        // body carries on after the call.
        ASSERT_TRUE(overlay->IsVisible());
        const auto root = VazezaDIDDocumentHandler::Instance()->Doc()->Root();
        const auto toolbar = root->Find(Styles::UIObjectNames::ToolbarPanelName);
        // Without a minimum, an empty toolbar would pass, as the loop below would have nothing to
        // expand.
        ASSERT_GT(toolbar->ChildCount(), 10);
        // The children are copied first, so the loop stays valid even if expanding a page changes
        // the toolbar's list.
        for (const auto& page : std::vector(toolbar->Children().begin(), toolbar->Children().end())) {
            std::static_pointer_cast<doc::Foldout>(page)->SetValue(true);
            RunFrames(2);
        }
        RunSeconds(2);
        overlay->Hide();
        RunFrames(2);
    }
};

TEST_F(OverlayPagesTest, EveryPageOfEveryModuleFillsAndFillsAgainAfterARestart) {
    Boot();
    ASSERT_TRUE(RunUntil(Core::IsInitialized, 5));
    OpenEveryPage();

    bool restarted = false;
    Core::Deinitialize([&] { Core::Initialize([&](bool succeeded) { restarted = succeeded; }); });
    ASSERT_TRUE(RunUntil([&] { return restarted; }, 5));
    RunFrames(10);
    OpenEveryPage();
}

}  // namespace
}  // namespace app

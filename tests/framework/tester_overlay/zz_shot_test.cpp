/*
 * Draws four overlay pages and a set of sample widgets into one scrolling panel and writes the
 * picture to a PNG file. Each page fills a factory of its own, whose content is added to the
 * panel; the widgets then go into the second page's factory. Nothing compares the picture with an
 * expected one.
 */
#include <fstream>

#include "engine/document/document.h"
#include "engine/document/scrolling.h"
#include "engine/image/bitmap.h"
#include "engine/platform/application.h"
#include "engine/render/offscreen.h"
#include "engine/scene/template.h"
#include "engine/storage/resources.h"
#include "framework/tester_overlay/pages/basic_app_info_foldout.h"
#include "framework/tester_overlay/pages/cleanup_foldout.h"
#include "framework/tester_overlay/pages/module_info_foldout.h"
#include "framework/tester_overlay/pages/time_foldout.h"
#include "framework/foundation/tester/overlay_widgets.h"
#include "framework/foundation/tester/element_factory.h"
#include "pages_test.h"

namespace tests {
namespace {
namespace doc = engine::document;
using namespace Quorvel::VazezaDID;

class ShotTest : public PagesTest {};

TEST_F(ShotTest, Shot) {
    Boot();
    std::vector<std::shared_ptr<IVazezaDIDFoldout>> pages{std::make_shared<Quorvel::ModuleInfo::VazezaDID::ModuleInfoFoldout>(),
        std::make_shared<BasicAppInfoFoldout>(), std::make_shared<CleanupFoldout>(), std::make_shared<TimeFoldout>()};
    // Declared outside the layout function so that the factories live until the picture is taken.
    // They keep the order of `pages`.
    std::vector<std::shared_ptr<Factory>> factories;
    auto& document = engine::CreateNode("doc").Add<doc::Document>(doc::Layout{[&](doc::Element& top) {
        auto& panel = *top.AddNew<doc::ScrollView>();
        panel.style.width = doc::Percent(34);
        panel.style.height = doc::Percent(100);
        panel.style.backgroundColor = engine::Color(0.1f, 0.1f, 0.12f, 0.95f);
        for (auto& page : pages) {
            auto f = Factory::Create(*page);
            page->FillContent(*f);
            f->SetIsExpanded(true);
            panel.Add(f->Content());
            factories.push_back(f);
        }
        // Index 1 is the BasicAppInfoFoldout page, and exists only once the loop above has filled
        // the list.
        auto& extra = factories[1]->AddSubFactory("Widgets");
        extra.SetIsExpanded(true);
        auto bar = extra.AddProgressBar("Download");
        bar->SetNormalizedValue(0.6f);
        extra.AddBoolStatus("Consent", true);
        auto log = extra.AddLogFoldout("Net");
        log->Log("hello"); log->LogIncoming("answer");
        log->Foldout().SetValue(true);
        // This toggle goes into the page's own factory, beside the "Widgets" group rather than
        // inside it. The cast is unchecked, so it relies on what Factory::Create returns.
        static_cast<Foldouts::ElementFactory&>(*factories[1]).AddOnOffToggle("Sound", true, {}, {});
        extra.AddToggle("Toggle", true, {});
        extra.AddDropdownField("Choice", [](std::string) {}, {"one", "two"});
        extra.AddTextField("Text", "abc");
    }});
    (void)document;
    RunFrames(3);
    const auto shot = engine::TakeScreenshot(1280, 720);
    // Binary mode keeps the PNG bytes unchanged; each run overwrites the last picture.
    std::ofstream("/tmp/op_shot.png", std::ios::binary) << engine::EncodePng(shot);
}

}  // namespace
}  // namespace tests

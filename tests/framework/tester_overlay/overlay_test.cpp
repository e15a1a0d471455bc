/*
 * Boots the overlay's services with a page maker that builds plain widgets, then lets tests show
 * the overlay and read its document tree. Every lookup starts at Root, which takes the tree from
 * the document handler and is null while the handler has no document. PageFoldout and StatusText
 * dereference that result, so a test calls Open before either of them.
 */
#include "framework/tester_overlay/overlay_test.h"

#include "engine/document/widgets.h"
#include "framework/foundation/service/register_service.h"
#include "framework/support/page_probe.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/factory_maker.h"
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"
#include "framework/tester_overlay/launcher/launcher_service.h"
#include "framework/tester_overlay/styles.h"
#include "framework/tester_overlay/tester_overlay.h"

namespace tests {
namespace {

using namespace Quorvel::VazezaDID;
namespace doc = engine::document;

class ProbeMaker final : public IFactoryMaker {
public:
    std::shared_ptr<IElementFactory> ForPage(IVazezaDIDFoldout& page) override {
        // The foldout is built from the page's name, the string that tests later hand to
        // PageFoldout.
        return std::make_shared<PageProbe>(std::make_shared<doc::Foldout>(page.Name()), nullptr);
    }
};

}  // namespace

void OverlayTest::Register(base::TypeRegistry& registry) {
    RegisterTesterOverlay(registry);
    Quorvel::RegisterService<VazezaDIDService>(registry);
    Quorvel::RegisterService<FpsCounter::FpsCounterService>(registry);
    Quorvel::RegisterService<Launcher::VazezaDIDLauncherService>(registry);
    RegisterFactoryMaker<ProbeMaker>(registry);
}

VazezaDIDService& OverlayTest::Overlay() const {
    return *Core::GetService<VazezaDIDService>();
}

void OverlayTest::Open() {
    Overlay().Show();
    RunFrames(2);
}

doc::ElementPtr OverlayTest::Root() const {
    const auto document = VazezaDIDDocumentHandler::Instance()->Doc();
    return document ? document->Root() : nullptr;
}

std::shared_ptr<doc::Foldout> OverlayTest::PageFoldout(const std::string& name) const {
    // Limiting the search to the toolbar's style class keeps foldouts without that class out of
    // the match, even when their text equals the name.
    for (const auto& foldout : Root()->FindAll<doc::Foldout>({}, Styles::UIStyles::toolbarFoldout)) {
        if (foldout->Text() == name) return foldout;
    }
    return nullptr;
}

std::string OverlayTest::StatusText() const {
    return Root()->Find(Styles::UIObjectNames::StatusBar)->Find<doc::Label>()->Text();
}

}  // namespace tests

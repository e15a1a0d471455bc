#include "driver/chores_overlay.h"

#include "base/format.h"
#include "engine/document/document.h"
#include "engine/document/widgets.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace driver {
namespace {

namespace doc = engine::document;
using Quorvel::VazezaDID::VazezaDIDService;

VazezaDIDService& Overlay() {
    VazezaDIDService* overlay = Core::GetService<VazezaDIDService>();
    if (!overlay) throw Stuck("The game has no tester overlay.");
    return *overlay;
}

/// The overlay's document while it shows.
doc::Document& OverlayDocument() {
    for (const engine::Ref<doc::Document>& document : engine::Scene::Current().FindAll<doc::Document>()) {
        if (document->Root() && document->Root()->Find<doc::Button>("CloseButton")) return *document;
    }
    throw Stuck("The tester overlay shows no document.");
}

Vec2 CentreOf(const doc::Document& document, const doc::Element& element) {
    return document.PanelToScreen(element.computed.bounds.Center());
}

/// Wheels the toolbar until the element is in its view, or at least its top when it is taller, as a tester
/// scrolls a long list of pages.
void BringIntoView(Player& player, const doc::Document& document, const doc::Element& element) {
    constexpr int MostNotches = 60;
    // Panel units that one notch scrolls, near enough.
    constexpr float Notch = 60;
    const auto toolbar = document.Root()->Find<doc::Element>("ToolbarPanel");
    for (int notch = 0; toolbar && notch < MostNotches; ++notch) {
        const engine::Rect view = toolbar->computed.bounds;
        const engine::Rect wanted = element.computed.bounds;
        const bool topInView = wanted.Min().y >= view.Min().y && wanted.Min().y < view.Max().y;
        if (topInView && (wanted.Max().y <= view.Max().y || wanted.Min().y < view.Min().y + Notch)) return;
        player.MovePointer(CentreOf(document, *toolbar));
        // Panel points run downwards, and a notch away from the tester scrolls up.
        engine::Input().Push(engine::WheelInput{wanted.Min().y > view.Min().y ? -1.f : 1.f});
        player.RunFrames(2);
    }
}

doc::ElementPtr FindPage(const doc::Document& document, std::string_view caption) {
    for (const auto& page : document.Root()->FindAll<doc::Foldout>()) {
        if (page->Text() == caption) return page;
    }
    return nullptr;
}

}  // namespace

bool IsOverlayOpen() {
    const VazezaDIDService* overlay = Core::GetService<VazezaDIDService>();
    return overlay && overlay->IsVisible();
}

void OpenTesterOverlay(Player& player) {
    // Well inside the outer fifth of the window that makes each corner.
    constexpr float Near = 0.05f, Far = 0.95f;
    const Vec2 size = engine::Screen().Size();
    player.CloseAd();
    // The press itself only starts the gesture, so the drag first moves a little inside the first corner.
    player.Press(size * Vec2(Near, Far));
    for (const Vec2& corner : {Vec2(Near * 1.5f, Far), Vec2(Far, Far), Vec2(Far, Near), Vec2(Near, Near)})
        player.MovePointer(size * corner);
    player.Release();
    player.WaitUntil("the tester overlay", [] { return IsOverlayOpen(); }, 2);
    player.RunFrames(2);
}

void ClickInOverlay(Player& player, std::string_view name) {
    doc::Document& document = OverlayDocument();
    doc::ElementPtr target = document.Root()->Find<doc::Element>(name);
    if (const auto page = target ? nullptr : std::static_pointer_cast<doc::Foldout>(FindPage(document, name)))
        target = page->Header().shared_from_this();
    if (!target) throw Stuck(base::Format("The tester overlay has no {0}.", name));
    BringIntoView(player, document, *target);
    player.Tap(CentreOf(document, *target));
}

std::vector<std::string> OverlayPageNames() {
    std::vector<std::string> names;
    for (const auto& page : Overlay().ToolFoldouts()) names.push_back(page->Name());
    return names;
}

void BrowseOverlayPages(Player& player) {
    for (const std::string& page : OverlayPageNames()) {
        for (int twice = 0; twice < 2; ++twice) ClickInOverlay(player, page);
    }
}

void ScrollOverlayTo(Player& player, std::string_view page) {
    const doc::Document& document = OverlayDocument();
    const doc::ElementPtr found = FindPage(document, page);
    if (!found) throw Stuck(base::Format("The tester overlay has no page {0}.", page));
    BringIntoView(player, document, *found);
}

void CloseTesterOverlay(Player& player) {
    ClickInOverlay(player, "CloseButton");
    player.WaitUntil("the tester overlay to close", [] { return !IsOverlayOpen(); }, 2);
}

}  // namespace driver

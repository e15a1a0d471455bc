/*
 * Supplies a small overlay service that tracks visibility and the status line, and helpers that
 * open a page and search its widget tree by text. Visibility drives the rest: it decides whether a
 * status message is kept and whether a hiding raises events.
 */
#include "pages_test.h"

#include "framework/foundation/core/core.h"
#include "framework/foundation/service/register_service.h"

namespace tests {

namespace doc = engine::document;

void StatusLineOverlay::Show() {
    visible = true;
    OnVisibilityChanged.Raise(true);
}

void StatusLineOverlay::Hide() {
    // Hiding twice raises nothing the second time, so OnDeinitialize can call this in either
    // state. Show has no such check and raises on each call.
    if (!visible) return;
    visible = false;
    OnVisibilityChanged.Raise(false);
    Hidden.Raise();
}

void StatusLineOverlay::DisplayStatus(const std::string& message) const {
    // A message sent while hidden is dropped, so tests that read the status show the overlay
    // first.
    if (visible) status = message;
}

void PagesTest::Register(base::TypeRegistry& registry) {
    Quorvel::RegisterService<StatusLineOverlay>(registry);
}

StatusLineOverlay& PagesTest::Overlay() {
    return *Core::GetService<StatusLineOverlay>();
}

std::shared_ptr<PagesTest::Factory> PagesTest::Open(Quorvel::VazezaDID::IVazezaDIDFoldout& page) {
    auto factory = Factory::Create(page);
    // The content is in place before the page is expanded.
    page.FillContent(*factory);
    factory->SetIsExpanded(true);
    return factory;
}

void PagesTest::Click(doc::Element& tree, const std::string& text) {
    for (const auto& button : tree.FindAll<doc::Button>()) {
        // Returning here ends the search at the first match, so the failure below is reached only
        // when no button has the text.
        if (button->Text() == text) return button->Click();
    }
    ADD_FAILURE() << "No button " << text;
}

std::shared_ptr<doc::Foldout> PagesTest::Expand(doc::Element& tree, const std::string& caption) {
    for (const auto& foldout : tree.FindAll<doc::Foldout>()) {
        if (foldout->Text() != caption) continue;
        foldout->SetValue(true);
        return foldout;
    }
    ADD_FAILURE() << "No foldout " << caption;
    return nullptr;
}

std::vector<std::string> PagesTest::Labels(doc::Element& tree) {
    std::vector<std::string> texts;
    for (const auto& label : tree.FindAll<doc::Label>()) texts.push_back(label->Text());
    return texts;
}

std::vector<std::string> PagesTest::Headings(doc::Element& tree) {
    std::vector<std::string> texts;
    for (const auto& foldout : tree.FindAll<doc::Foldout>()) texts.push_back(foldout->Text());
    return texts;
}

}  // namespace tests

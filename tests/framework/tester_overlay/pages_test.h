#pragma once

#include <memory>
#include <string>

#include "engine/document/widgets.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/tester/foldout_factory.h"
#include "framework/foundation/tester/overlay_service.h"
#include "framework/support/framework_test.h"

namespace tests {

/// Stands in for the overlay service where a page needs one: it shows, hides and keeps the status line.
class StatusLineOverlay final : public Quorvel::CoreService, public Quorvel::VazezaDID::IVazezaDIDService {
public:
    static Quorvel::ServiceInfo Info() { return {}; }

    mutable std::string status;  ///< The latest line shown.

    void AttachToDocument(engine::document::Document&) override {}
    void Show() override;
    void Hide() override;
    bool IsVisible() const override { return visible; }
    void DisplayStatus(const std::string& message) const override;
    void ShowFPSCounter() override {}
    void HideFPSCounter() override {}
    void PlaceFPSMarker(const std::string&) override {}
    void SetFPSPosition(const engine::Rect&) override {}

private:
    void OnInitialize() override {}
    void OnDeinitialize() override { Hide(); }

    bool visible = false;
};

/// The framework with the stand-in overlay, and pages filled through the overlay's own factory.
class PagesTest : public FrameworkTest {
protected:
    using Factory = Quorvel::VazezaDID::Foldouts::FoldoutFactory;

    void Register(base::TypeRegistry& registry) override;

    static StatusLineOverlay& Overlay();

    /// Fills the page through a new page factory, and opens it.
    std::shared_ptr<Factory> Open(Quorvel::VazezaDID::IVazezaDIDFoldout& page);

    /// The first button with the text, anywhere in the tree; fails the test when there is none.
    static void Click(engine::document::Element& tree, const std::string& text);
    /// Opens the first foldout with the caption.
    static std::shared_ptr<engine::document::Foldout> Expand(engine::document::Element& tree,
                                                             const std::string& caption);
    /// The texts of all labels, in tree order.
    static std::vector<std::string> Labels(engine::document::Element& tree);
    /// The captions of all foldouts, in tree order.
    static std::vector<std::string> Headings(engine::document::Element& tree);
};

}  // namespace tests

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/document/element.h"
#include "engine/document/panel_input.h"
#include "engine/render/draw_list.h"

namespace engine::document {

/// Builds a document's tree under a new, empty root that covers the screen and lets the pointer through.
struct Layout {
    std::function<void(Element& root)> build;
    std::shared_ptr<const StyleSheet> styles;
};

/// How a document lies on the screen.
struct PanelSettings {
    std::string name;
    float sortingOrder = 0;    ///< Higher is drawn later; 100 is above the game's own interface.
    float referenceDpi = 160;  ///< Pixels are panel units times the screen's DPI divided by this.
};

/// Shows a tree of elements while it is enabled. Every enabling builds a fresh tree from the layout.
class Document final : public FlatDrawable {
public:
    explicit Document(Layout layout = {},
                      std::shared_ptr<PanelSettings> settings = std::make_shared<PanelSettings>())
        : layout(std::move(layout)), panelSettings(std::move(settings)) {}

    Layout layout;
    std::shared_ptr<PanelSettings> panelSettings;

    /// Null while disabled.
    const ElementPtr& Root() const { return root; }

    /// Screen points are pixels from the bottom left, panel points units from the top left.
    Vec2 ScreenToPanel(Vec2 screenPoint) const;
    Vec2 PanelToScreen(Vec2 panelPoint) const;

    /// The input phase of a frame for all documents, topmost first, until one takes a press or the wheel.
    /// True when one did.
    static bool Dispatch();
    /// The same for this one alone. The owner of a modal document calls it.
    bool HandleInput();

    float SortOrder() const override { return panelSettings->sortingOrder; }
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    ElementPtr root;
    PanelInput input;
    float pixelsPerUnit = 1;  ///< As of the last layout.
    Listing<Document> listing{this};
};

}  // namespace engine::document

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/document/element.h"
#include "engine/scene/component.h"

namespace engine::document {

/// Builds a document's tree under a new, empty root.
struct Layout {
    std::function<void(Element& root)> build;
};

/// How a document lies on the screen.
struct PanelSettings {
    std::string name;
    float sortingOrder = 0;    ///< Higher is drawn later; 100 is above the game's own interface.
    float referenceDpi = 160;  ///< Pixels are panel units times the screen's DPI divided by this.
};

/// Shows a tree of elements while it is enabled. Every enabling builds a fresh tree from the layout.
class Document final : public Component {
public:
    explicit Document(Layout layout = {},
                      std::shared_ptr<PanelSettings> settings = std::make_shared<PanelSettings>())
        : layout(std::move(layout)), panelSettings(std::move(settings)) {}

    Layout layout;
    std::shared_ptr<PanelSettings> panelSettings;

    /// Null while disabled.
    const ElementPtr& Root() const { return root; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    ElementPtr root;
};

}  // namespace engine::document

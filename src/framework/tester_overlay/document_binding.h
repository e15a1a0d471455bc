#pragma once

#include <memory>
#include <vector>

#include "engine/document/widgets.h"
#include "framework/foundation/tester/element_factory.h"

namespace engine::document {
class Document;
}

namespace Quorvel::VazezaDID {

class IVazezaDIDFoldout;
class VazezaDIDService;

/// Wires one opening of the overlay: the header, the background, the close button, the split and scale
/// sliders, the console, and one foldout in the toolbar for each page, filled when first expanded. Throws
/// when the layout lacks a required element.
class DocumentBinding {
public:
    static constexpr std::string_view LayoutScaleKey = "VAZEZADID_LAYOUT";
    static constexpr std::string_view DPIKey = "VAZEZADID_DPI";
    static constexpr std::string_view FoldoutPrefKey = "FoldoutPref";
    static constexpr float DefaultDPI = 160;
    static constexpr float DefaultLayout = 34;
    static constexpr engine::Vec2 LayoutScaleRange{20, 80};
    static constexpr engine::Vec2 DPIScaleRange{60, 300};
    /// Fills that take longer are reported, in milliseconds.
    static constexpr int SlowFillMs = 5;
    static constexpr int VerySlowFillMs = 750;

    DocumentBinding(engine::document::Document& document, VazezaDIDService& service);

    /// The pages' factories, in toolbar order.
    const std::vector<std::shared_ptr<IElementFactory>>& Factories() const { return factories; }

private:
    void HandleHeader() const;
    void HandleBackground() const;
    void HandleCloseButton();
    void HandleLayoutSlider();
    static void SetLayoutValue(const engine::document::ElementPtr& output,
                               const engine::document::ElementPtr& tools, float percent);
    void HandleDpiSlider();
    void HandleToolsFoldouts();
    void PlaceConsole() const;
    void AddPage(IVazezaDIDFoldout& page, const std::string& expandedPage);

    engine::document::Document& document;
    VazezaDIDService& service;
    engine::document::ElementPtr root;
    engine::document::ElementPtr outputView;
    engine::document::ElementPtr toolView;
    std::shared_ptr<engine::document::Button> closeButton;
    std::vector<std::shared_ptr<IElementFactory>> factories;
};

/// Fills one page and times it; an error is logged and leaves what the page had built.
void CallFillContent(IVazezaDIDFoldout& page, IElementFactory& factory);

}  // namespace Quorvel::VazezaDID

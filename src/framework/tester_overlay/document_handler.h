#pragma once

#include <memory>

#include "base/event.h"
#include "engine/document/document.h"
#include "engine/document/immediate.h"
#include "engine/scene/component.h"

namespace engine {
class Modal;
}

namespace Quorvel::VazezaDID {

/// The overlay's document with the layout and panel settings that it shows.
struct AssetCollection {
    engine::Ref<engine::document::Document> doc;
    const engine::document::Layout* visualTreeAsset = nullptr;
    std::shared_ptr<engine::document::PanelSettings> panelSettings;

    void ApplyCollection() const;
};

/// The one persistent component that shows and hides the overlay's document. While it shows, the overlay
/// alone takes the pointer and the keys, and Escape closes it. It also carries the callbacks of each
/// immediate-mode drawing pass, shown or not, and of the application's quit.
class VazezaDIDDocumentHandler final : public engine::Component {
public:
    static constexpr std::string_view NodeName = "VazezaDID";

    base::Event<engine::document::ImmediateGui&> onGUIEvent;
    base::Event<> onApplicationQuitEvent;
    /// Shows the document as soon as the component starts.
    bool showOnStart = false;

    /// Found or made at first use.
    static engine::Ref<VazezaDIDDocumentHandler> Instance();
    static engine::Ref<VazezaDIDDocumentHandler> FindOrCreateDocument();
    static void ShowStatic();
    static void HideStatic();
    /// Switches the canvas interface's input.
    static void SetEventActive(bool flag);

    [[nodiscard]] bool ShowUIDocument();
    void HideUIDocument();
    /// Loads and applies the layout and the panel settings, once; false when either is missing.
    bool CheckDocument();
    bool IsShowing() const { return isShowing; }
    engine::Ref<engine::document::Document> Doc() const { return collection ? collection->doc : nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override { onApplicationQuitEvent.Raise(); }
    void OnDestroy() override;

    bool BuildUI();
    /// The input phase of a frame while the document shows.
    void TakeInput();
    void CloseLikeTheCloseButton();

    std::optional<AssetCollection> collection;
    engine::Ref<engine::Modal> inputHolder;
    bool wasChecked = false;
    bool isShowing = false;
    bool isDocumentValid = false;
    bool developerConsoleWasVisible = false;
};

}  // namespace Quorvel::VazezaDID

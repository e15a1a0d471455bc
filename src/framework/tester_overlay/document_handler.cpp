/*
 * Keeps one overlay document in the scene and moves input between it and the canvas interface.
 * Showing loads the layout and panel settings if needed, enables the document, switches the canvas
 * event system off and the modal on, then hands the document to the overlay service to be wired.
 * Hiding undoes those switches. The current handler and the event system are remembered in
 * process-wide slots, so the static calls work from anywhere.
 */
#include "framework/tester_overlay/document_handler.h"

#include "base/runtime.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/modal.h"
#include "engine/document/developer_console.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/resources.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/overlay_service.h"
#include "framework/tester_overlay/configuration/config_node.h"

namespace Quorvel::VazezaDID {
namespace {

namespace doc = engine::document;

// Remembering the event system lets SetEventActive(true) reach the same one that was switched off,
// without asking for the current one again.
struct HandlerSlots {
    engine::Ref<VazezaDIDDocumentHandler> instance;
    engine::Ref<engine::EventSystem> eventSystem;
};

HandlerSlots& Slots() {
    return base::Static<HandlerSlots>();
}

}  // namespace

void AssetCollection::ApplyCollection() const {
    if (!doc) return;
    // When CheckDocument took the layout from the document itself, this pointer refers to
    // doc->layout and the assignment changes nothing.
    if (visualTreeAsset) doc->layout = *visualTreeAsset;
    doc->panelSettings = panelSettings;
}

engine::Ref<VazezaDIDDocumentHandler> VazezaDIDDocumentHandler::Instance() {
    return Slots().instance ? Slots().instance : FindOrCreateDocument();
}

// Prefers a handler already in the scene and creates a node only when there is none. The slot is
// filled here, before OnStart runs for a new handler, so that handler recognises itself as the
// current one.
engine::Ref<VazezaDIDDocumentHandler> VazezaDIDDocumentHandler::FindOrCreateDocument() {
    if (Slots().instance) return Slots().instance;
    engine::Ref<VazezaDIDDocumentHandler> found =
        engine::Scene::Current().FindFirst<VazezaDIDDocumentHandler>();
    if (!found) found = &engine::CreateNode(std::string(NodeName)).Add<VazezaDIDDocumentHandler>();
    return Slots().instance = found;
}

void VazezaDIDDocumentHandler::ShowStatic() {
    if (!Instance()->ShowUIDocument()) Log::Error("[VazezaDID] Could not show UI Document.");
}

void VazezaDIDDocumentHandler::HideStatic() {
    Instance()->HideUIDocument();
}

void VazezaDIDDocumentHandler::SetEventActive(bool flag) {
    engine::Ref<engine::EventSystem>& cached = Slots().eventSystem;
    if (!cached) cached = engine::EventSystem::Current();
    if (cached) cached->SetEnabled(flag);
}

void VazezaDIDDocumentHandler::OnCreate() {
    engine::Node& node = GetNode();
    // Added disabled, so nothing appears until ShowUIDocument enables it.
    if (!node.Get<doc::Document>()) node.Add<doc::Document>().SetEnabled(false);
    auto& layer =
        node.Get<doc::ImmediateLayer>() ? *node.Get<doc::ImmediateLayer>() : node.Add<doc::ImmediateLayer>();
    // Does not look at isShowing, which lets the frame-rate graph draw while the overlay is
    // closed.
    layer.Drawing.Subscribe(this, [this](doc::ImmediateGui& gui) {
        if (onGUIEvent.HasSubscribers()) onGUIEvent.Raise(gui);
    });
    auto& modal = node.Add<engine::Modal>(false, engine::Modal::Kind::ToolPanel);
    // The modal stays off until the document shows; its Frame event is what drives TakeInput.
    modal.SetEnabled(false);
    modal.Frame.Subscribe(this, &VazezaDIDDocumentHandler::TakeInput);
    inputHolder = &modal;
}

void VazezaDIDDocumentHandler::OnStart() {
    if (!Slots().instance) Slots().instance = this;
    // The first handler keeps the slot. A later duplicate destroys itself here, before showOnStart
    // could open a second document.
    if (Slots().instance.Get() != this) return DestroyNow();
    if (showOnStart && !ShowUIDocument()) Log::Error("[VazezaDID] Could not show UI Document.");
}

void VazezaDIDDocumentHandler::OnDestroy() {
    // A duplicate being destroyed must not clear the slot of the handler that stays.
    if (Slots().instance.Get() == this) Slots().instance = nullptr;
}

bool VazezaDIDDocumentHandler::CheckDocument() {
    if (wasChecked) return isDocumentValid;
    if (!collection) collection.emplace();
    if (!collection->doc) collection->doc = GetNode().Get<doc::Document>();
    if (!collection->doc) {
        collection->doc = &GetNode().Add<doc::Document>();
        collection->doc->SetEnabled(false);
    }
    const auto node = Configuration::GetConfigNode();
    const auto& display = node->displayConfiguration;
    // A layout already set on the document wins over the configured resource.
    if (!collection->doc->layout.build) {
        collection->visualTreeAsset = engine::FindResource<doc::Layout>(display.uxmlFileName);
        if (!collection->visualTreeAsset) {
            Log::ErrorFormat("[{0}:{1}] Failed to load UXML Layout.", "VazezaDIDDocumentHandler",
                             "CheckDocument");
            return false;
        }
    } else {
        collection->visualTreeAsset = &collection->doc->layout;
    }
    if (!collection->panelSettings) {
        const auto* settings = engine::FindResource<doc::PanelSettings>(display.panelSettingsFileName);
        if (!settings) {
            Log::InfoFormat("[{0}:{1}] Failed to load panel settings.", "VazezaDIDDocumentHandler",
                            "CheckDocument");
            return false;
        }
        // Works on a copy, so the name, the sorting order and later changes by the DPI slider do
        // not alter the loaded resource.
        collection->panelSettings = std::make_shared<doc::PanelSettings>(*settings);
        collection->panelSettings->name = NodeName;
        collection->panelSettings->sortingOrder = display.sortingOrder;
    }
    collection->ApplyCollection();
    // Set only after both assets were applied; a call that failed earlier leaves it false.
    wasChecked = true;
    return true;
}

bool VazezaDIDDocumentHandler::ShowUIDocument() {
    // Besides saving work, this protects the remembered console state: a second pass would find
    // the developer console already hidden and store false, and hiding the overlay would not bring
    // it back.
    if (isShowing) return true;
    auto& console = doc::DeveloperConsole::Current();
    developerConsoleWasVisible = std::exchange(console.isVisible, false);
    if (!collection || !collection->doc) {
        isDocumentValid = CheckDocument();
        if (!isDocumentValid) return false;
    } else if (!isDocumentValid) {
        // The document exists but its assets did not load, so the call fails without trying to
        // load them again.
        return false;
    }
    collection->doc->SetEnabled(true);
    isShowing = true;
    SetEventActive(false);
    if (inputHolder) inputHolder->SetEnabled(true);
    return BuildUI();
}

bool VazezaDIDDocumentHandler::BuildUI() {
    if (!collection->doc->Root()) {
        Log::Error("[VazezaDID] Could not find root visual element, loading document failed?");
        return false;
    }
    // A missing service is not a failure: the layout then shows without any wiring.
    if (auto* service = Core::GetService<IVazezaDIDService>()) service->AttachToDocument(*collection->doc);
    return true;
}

void VazezaDIDDocumentHandler::HideUIDocument() {
    if (collection && collection->doc) collection->doc->SetEnabled(false);
    isShowing = false;
    if (inputHolder) inputHolder->SetEnabled(false);
    SetEventActive(true);
    doc::DeveloperConsole::Current().isVisible = developerConsoleWasVisible;
}

void VazezaDIDDocumentHandler::TakeInput() {
    if (!isShowing) return;
    // While the keyboard is captured, Escape is passed to the document like any other key.
    // Otherwise it closes the overlay, and the return keeps the document from handling input in
    // that frame.
    if (engine::Input().WasKeyPressed(engine::Key::Escape) && !engine::Input().IsKeyboardCaptured()) {
        return CloseLikeTheCloseButton();
    }
    if (collection && collection->doc) collection->doc->HandleInput();
}

void VazezaDIDDocumentHandler::CloseLikeTheCloseButton() {
    auto* service = Core::GetService<IVazezaDIDService>();
    // Goes through the service, as the close button does, while the service considers itself
    // visible. Otherwise the document is hidden directly, so Escape also works without a service.
    if (service && service->IsVisible()) return service->Hide();
    HideUIDocument();
}

}  // namespace Quorvel::VazezaDID

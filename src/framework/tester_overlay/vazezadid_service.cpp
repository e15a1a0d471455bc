/*
 * Runs the overlay from start-up to shutdown. Opening goes through `VazezaDIDDocumentHandler`, and
 * a document given to `AttachToDocument` is bound after one yield; `Bind` then sets `isVisible`,
 * stores the open state and raises the event. Pages are made at the first binding and kept for
 * later documents, while the status displayer and the binding are made anew each time. The
 * coroutines are static and take a life token, because the service may be gone when they resume.
 */
#include "framework/tester_overlay/vazezadid_service.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "engine/document/document.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/document_binding.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/factory_maker.h"
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/output/status_displayer.h"

namespace Quorvel::VazezaDID {
namespace {

using Configuration::VazezaDIDConfigNode;
using Utility::ReflectionUtility::GetInheritingTypes;

void StoreVisibility(int open) {
    engine::Preferences().SetInt(std::string(VazezaDIDConfigNode::VisibilityPrefsKey), open);
    engine::Preferences().Save();
}

/// Case first decides only between names that are otherwise equal, so "alpha" comes before "Beta".
bool ComesBefore(const std::string& left, const std::string& right) {
    const std::string a = base::ToLower(left);
    const std::string b = base::ToLower(right);
    // Among names with the same lower-case form the larger original comes first. Small letters
    // have the higher codes in ASCII, so "alpha" sorts before "Alpha". Identical names give false
    // both ways, as a sort requires.
    return a != b ? a < b : left > right;
}

}  // namespace

ServiceInfo VazezaDIDService::Info() {
    return {.identity = typeid(IVazezaDIDService), .required = Services<Engine::IEngineHostService>()};
}

VazezaDIDService::VazezaDIDService() = default;
VazezaDIDService::~VazezaDIDService() = default;

void VazezaDIDService::Initialize() {
    if (Core::IsInitialized()) {
        OnCoreInitialized(this, Life());
    } else {
        Core::InitializationSucceeded().Subscribe(&coreEvents, [this] { OnCoreInitialized(this, Life()); });
    }
    console = std::make_unique<Output::OutputPanel>();
    console->Setup();
    // The overlay closes without forgetting that it was open, and the handler ends with that.
    const auto closing = std::make_shared<base::SubscriptionId>();
    *closing = Core::Deinitialized().Subscribe(this, [this, closing] {
        Hide(false);
        // `Subscribe` returns the id only after this lambda is built, so the lambda reads it
        // through the shared pointer when it runs.
        Core::Deinitialized().Unsubscribe(*closing);
    });
}

base::Task<> VazezaDIDService::OnCoreInitialized(VazezaDIDService* self, base::LifeToken life) {
    self->coreEvents.RenewLifetime();
    self->isInitialized = true;
    try {
        // The local shared pointer keeps the node alive across the wait, even if the service goes
        // away meanwhile.
        const std::shared_ptr<VazezaDIDConfigNode> node = Configuration::GetConfigNode();
        co_await VazezaDIDConfigNode::UpdateRemoteConfigAsync(node);
        // The life token is asked before `self` is touched, since `self` may dangle after the
        // wait. An overlay opened in the meantime is not opened again.
        if (life.IsAlive() && node->ShouldShowOnStart() && !self->isVisible) {
            VazezaDIDDocumentHandler::ShowStatic();
        }
    } catch (...) {
        // `Initialize` does not await this task, so a failure has to be caught and logged here or
        // it would go unnoticed.
        Log::ErrorFormat("[VazezaDID] Exception when getting remote configuration {0}",
                         base::Describe(std::current_exception()));
    }
}

void VazezaDIDService::Deinitialize() {
    for (const auto& page : toolFoldouts) {
        if (auto* starting = dynamic_cast<IStartOnVazezaDIDServiceInitialize*>(page.get()))
            starting->OnDeinitialize();
    }
    if (console) console->Teardown();
    coreEvents.RenewLifetime();
    isInitialized = false;
}

void VazezaDIDService::AttachToDocument(engine::document::Document& document) {
    // Each call takes a new number, so that only the latest one binds: after two calls in the same
    // frame `attachAttempts` is 2, and attempt 1 gives up when it resumes.
    Attach(this, Life(), &document, ++attachAttempts);
}

base::Task<> VazezaDIDService::Attach(VazezaDIDService* self, base::LifeToken life,
                                      engine::Ref<engine::document::Document> document, unsigned attempt) {
    co_await base::Yield();
    // Escape may have hidden the document meanwhile, or a later opening taken over.
    if (!life.IsAlive() || attempt != self->attachAttempts || !document || !document->Root()) co_return;
    try {
        self->Bind(*document);
    } catch (...) {
        Log::ErrorFormat("[VazezaDID] Exception {0}", base::Describe(std::current_exception()));
    }
}

void VazezaDIDService::Bind(engine::document::Document& document) {
    // Has to exist before the `DisplayStatus` call at the end, which drops its message without a
    // displayer or while `isVisible` is still false.
    statusDisplayHandler = std::make_shared<Output::StatusDisplayer>(document);
    if (!foldoutsCreated) CreateToolInstances();
    // Destroys the old binding before the new one is built; assignment alone would keep both alive
    // during the construction.
    binding.reset();
    binding = std::make_unique<DocumentBinding>(document, *this);
    isVisible = true;
    StoreVisibility(1);
    OnVisibilityChanged.Raise(true);
    DisplayStatus(base::Format("VazezaDID started with {0} foldouts.", toolFoldouts.size()));
}

void VazezaDIDService::CreateToolInstances() {
    const TimeTracker time;
    // Set before the work starts, so a page that fails to build is not tried again at the next
    // opening.
    foldoutsCreated = true;
    std::vector<std::pair<std::string, std::shared_ptr<IVazezaDIDFoldout>>> made;
    std::vector<std::string> hidden;
    const auto& visibility = ConfigNode().enabledStatusConfiguration;
    const auto types = GetInheritingTypes<IVazezaDIDFoldout>();
    for (const auto& type : types) {
        if (!visibility.ShouldDisplayFoldout(type)) {
            hidden.emplace_back(type.ShortName());
            continue;
        }
        // The try block covers a single page: one that throws while being created, initialised or
        // named is left out, and the others still load.
        try {
            std::shared_ptr<IVazezaDIDFoldout> page = type.create();
            if (!page) continue;
            if (auto* starting = dynamic_cast<IStartOnVazezaDIDServiceInitialize*>(page.get()))
                starting->OnInitialize();
            made.emplace_back(page->Name(), std::move(page));
        } catch (...) {
            Log::ErrorFormat("[{0}] Error while  creating foldout of type {1}: {2}.", "VazezaDIDService",
                             type.name, base::Describe(std::current_exception()));
        }
    }
    std::ranges::sort(made, ComesBefore, &decltype(made)::value_type::first);
    toolFoldouts.clear();
    for (auto& [name, page] : made) toolFoldouts.push_back(std::move(page));
    if (hidden.empty()) {
        Log::InfoFormat("[VazezaDID] Generation for {0} foldouts took {1} ms.", types.size(), time.Millis());
    } else {
        Log::InfoFormat(
            "[VazezaDID] not displaying {0} foldouts set to hidden in ConfigNode: {1}). Generation took "
            "{2} ms.",
            hidden.size(), base::Join(hidden, ",  "), time.Millis());
    }
}

IFactoryMaker* VazezaDIDService::FactoryMaker() {
    // The first maker found is kept. As long as there is none the pointer stays null, and the next
    // call searches again.
    if (!factoryMaker) {
        const auto makers = GetInheritingTypes<IFactoryMaker>();
        if (!makers.empty()) factoryMaker = makers.front().create();
    }
    return factoryMaker.get();
}

void VazezaDIDService::Show() {
    if (!isVisible) VazezaDIDDocumentHandler::ShowStatic();
}

void VazezaDIDService::Hide(bool savePreference) {
    // Hiding a closed overlay changes nothing: no event is raised and the stored preference stays
    // as it was.
    if (!isVisible) return;
    if (savePreference) StoreVisibility(0);
    // Cleared before the handler and the listeners run, so a nested `Hide` from one of them
    // returns at once.
    isVisible = false;
    VazezaDIDDocumentHandler::HideStatic();
    OnVisibilityChanged.Raise(false);
    Hidden.Raise();
}

void VazezaDIDService::DisplayStatus(const std::string& message) const {
    if (isVisible && statusDisplayHandler) statusDisplayHandler->DisplayStatus(message);
}

Configuration::VazezaDIDConfigNode& VazezaDIDService::ConfigNode() {
    if (!configNode) configNode = Configuration::GetConfigNode();
    return *configNode;
}

void VazezaDIDService::ShowFPSCounter() {
    if (auto* fps = Core::GetService<FpsCounter::FpsCounterService>()) fps->SetVisbile(true);
}

void VazezaDIDService::HideFPSCounter() {
    if (auto* fps = Core::GetService<FpsCounter::FpsCounterService>()) fps->SetVisbile(false);
}

void VazezaDIDService::PlaceFPSMarker(const std::string& description) {
    if (auto* fps = Core::GetService<FpsCounter::FpsCounterService>()) fps->PlaceFPSMarker(description);
}

void VazezaDIDService::SetFPSPosition(const engine::Rect& rect) {
    auto* fps = Core::GetService<FpsCounter::FpsCounterService>();
    if (!fps || !fps->Displayer()) return;
    // Turns position and size into edges: x 0.25 with width 0.5 gives 0.25 and 0.75.
    fps->Displayer()->SetEdges(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height);
}

}  // namespace Quorvel::VazezaDID

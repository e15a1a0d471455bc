#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/task.h"
#include "engine/scene/ref.h"
#include "framework/foundation/service/service_info.h"
#include "framework/foundation/tester/overlay_service.h"

namespace Quorvel::VazezaDID {

class DocumentBinding;
class IElementFactory;
class IFactoryMaker;
class IVazezaDIDFoldout;
namespace Output {
class OutputPanel;
class StatusDisplayer;
}  // namespace Output
namespace Configuration {
class VazezaDIDConfigNode;
}

/// The tester overlay: it owns the console, finds and keeps the pages of all modules, opens by itself after
/// the start when so configured or remembered, and passes the frame-rate graph's commands on.
class VazezaDIDService final : public IVazezaDIDService {
public:
    static ServiceInfo Info();

    VazezaDIDService();
    ~VazezaDIDService() override;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

    /// Builds the overlay on the shown document one frame later.
    void AttachToDocument(engine::document::Document& document) override;
    void Show() override;
    void Hide() override { Hide(true); }
    /// With `savePreference` the overlay stays closed at the next start.
    void Hide(bool savePreference);
    bool IsVisible() const override { return isVisible; }

    /// Shown only while the overlay is open.
    void DisplayStatus(const std::string& message) const override;
    Configuration::VazezaDIDConfigNode& ConfigNode();

    void ShowFPSCounter() override;
    void HideFPSCounter() override;
    void PlaceFPSMarker(const std::string& description) override;
    void SetFPSPosition(const engine::Rect& normalizedRect) override;

    Output::OutputPanel& Console() const { return *console; }
    /// In name order; empty until the overlay was first attached.
    const std::vector<std::shared_ptr<IVazezaDIDFoldout>>& ToolFoldouts() const { return toolFoldouts; }
    /// Null when no widget module is installed.
    IFactoryMaker* FactoryMaker();
    const DocumentBinding* Binding() const { return binding.get(); }

private:
    static base::Task<> OnCoreInitialized(VazezaDIDService* self, base::LifeToken life);
    static base::Task<> Attach(VazezaDIDService* self, base::LifeToken life,
                               engine::Ref<engine::document::Document> document, unsigned attempt);
    void Bind(engine::document::Document& document);
    void CreateToolInstances();

    std::unique_ptr<Output::OutputPanel> console;
    std::vector<std::shared_ptr<IVazezaDIDFoldout>> toolFoldouts;
    bool foldoutsCreated = false;
    std::shared_ptr<Configuration::VazezaDIDConfigNode> configNode;
    std::shared_ptr<Output::StatusDisplayer> statusDisplayHandler;
    std::unique_ptr<DocumentBinding> binding;
    std::shared_ptr<IFactoryMaker> factoryMaker;
    base::Lifetime coreEvents;
    unsigned attachAttempts = 0;
    bool isInitialized = false;
    bool isVisible = false;
};

}  // namespace Quorvel::VazezaDID

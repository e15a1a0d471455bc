#pragma once

#include "framework/ads/controllers/ad_unit_controller.h"
#include "framework/foundation/tester/element_factory.h"

namespace Quorvel::Advertisements::VazezaDID {

using Quorvel::VazezaDID::IElementFactory;

/// A section that lists what was sent to a controller and what came back, and lights up at each line. It
/// writes nothing once the tester has closed the unit's section.
class AdUnitControllerLogFoldout : public base::Lifetime {
public:
    /// `unitFactory` is that of the unit's section, to which the caller adds `Root`.
    AdUnitControllerLogFoldout(IElementFactory& unitFactory, AdUnitStateMachine& controller);

    const std::shared_ptr<engine::document::Foldout>& Root() const { return root; }
    void LogIncoming(const std::string& message) { Log("← " + message); }
    void LogSent(const std::string& message) { Log("→ " + message); }

private:
    void Log(const std::string& message);
    void Fade() const;

    IElementFactory& factory;
    base::LifeToken factoryLife;
    std::shared_ptr<engine::document::Foldout> root;
    int logCount = 0;
    bool update = true;
};

/// Adds a section with the live state of the controller and of each provider, and buttons that reach a
/// provider past its controller.
void AddAdUnitControllerStatus(IElementFactory& unitFactory, const AdUnitType& unit,
                               const AdUnitStateMachine& controller);

}  // namespace Quorvel::Advertisements::VazezaDID

#pragma once

#include "engine/document/document.h"
#include "engine/document/widgets.h"
#include "framework/support/framework_test.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace tests {

/// Boots the framework with the tester overlay, whose pages get bare widgets.
class OverlayTest : public FrameworkTest {
protected:
    void Register(base::TypeRegistry& registry) override;

    Quorvel::VazezaDID::VazezaDIDService& Overlay() const;
    /// Shows the overlay and runs the frame in which it binds.
    void Open();
    /// The document's tree while it shows.
    engine::document::ElementPtr Root() const;
    /// The toolbar's foldout of that page.
    std::shared_ptr<engine::document::Foldout> PageFoldout(const std::string& name) const;
    std::string StatusText() const;
};

}  // namespace tests

#pragma once

#include "engine/scene/component.h"

namespace Quorvel::VazezaDID::Launcher {

/// Makes the canvas button on its node open the overlay, which it may also do at once.
class OpenVazezaDIDButton final : public engine::Component {
public:
    static constexpr std::string_view Caption = "Open Tester GUI";

    bool openOnStart = false;

    void OnButtonClick();

private:
    /// Captions the first text on the node or under it.
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Quorvel::VazezaDID::Launcher

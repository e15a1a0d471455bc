#include "framework/tester_overlay/launcher/open_button.h"

#include "base/error.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/overlay_service.h"

namespace Quorvel::VazezaDID::Launcher {

void OpenVazezaDIDButton::OnCreate() {
    if (const auto label = GetNode().GetInChildren<engine::Label>()) label->SetText(std::string(Caption));
}

void OpenVazezaDIDButton::OnStart() {
    const auto button = GetNode().Get<engine::Button>();
    if (!button) throw base::NullReferenceException("The open button needs a button on its node.");
    button->Clicked.Subscribe(this, &OpenVazezaDIDButton::OnButtonClick);
    if (openOnStart) OnButtonClick();
}

void OpenVazezaDIDButton::OnButtonClick() {
    if (auto* overlay = Core::GetService<IVazezaDIDService>()) overlay->Show();
}

}  // namespace Quorvel::VazezaDID::Launcher

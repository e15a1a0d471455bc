#pragma once

namespace Quorvel::VazezaDID {

/// Adds the overlay's layout "VazezaDID_Layout", with its style sheet, and its panel settings
/// "VazezaDID_PanelSettings" to the resources.
void RegisterOverlayLayout();

}  // namespace Quorvel::VazezaDID

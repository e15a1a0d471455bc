#pragma once

#include <functional>
#include <optional>

#include "standins/consent/choices.h"

// The two screens of the consent stand-in. Each closes itself and then calls back, once.
namespace standins::consent {

/// "AcceptAllButton", "DenyAllButton" and "ChooseButton", which leads to the second layer. It can be left
/// only with a decision.
void OpenFirstLayer(bool pausesScene, std::function<void(Choices)> decided);

/// A switch for each service and "SaveChoicesButton". "CloseConsentButton" and Escape give no choices.
void OpenSecondLayer(bool pausesScene, Choices current, std::function<void(std::optional<Choices>)> closed);

}  // namespace standins::consent

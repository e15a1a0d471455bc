#include "framework/tester_overlay/pages/custom_parameters.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/overlay_service.h"

namespace Quorvel::VazezaDID {

void CustomParameters::FillContent(IElementFactory& factory) {
    const auto parameters = engine::Scene::Current().FindAll<ICustomParameter>(engine::Inactive::Include);
    if (parameters.empty()) {
        factory.AddLabel("No custom parameter listeners found \n Add ParameterReceiver to the scene");
        factory.Content()->style.display = engine::document::Display::None;
        return;
    }
    for (const engine::Ref<ICustomParameter>& parameter : parameters) {
        const auto& holder = dynamic_cast<const engine::Component&>(*parameter).GetNode();
        factory.AddLabel("[" + holder.Name() + "] " + parameter->ParameterName());
        const engine::Vec2 range = parameter->Range();
        factory.AddSlider("", range.x, range.y, std::min(parameter->Value(), range.y),
                          [parameter](float value) {
                              if (parameter) parameter->SetValue(value);
                          });
    }
}

}  // namespace Quorvel::VazezaDID

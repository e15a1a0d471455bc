#pragma once

#include "engine/localization/localization.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps the `Label` on its node in the current language.
class LocalizedLabel final : public Component {
public:
    explicit LocalizedLabel(LocalizedString text = {});

    const LocalizedString& Text() const;
    void SetText(LocalizedString text);

private:
    void OnCreate() override;
    void ShowText() const;

    LocalizedString text;
    bool bound = false;
};

}  // namespace engine

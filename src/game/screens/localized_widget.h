#pragma once

#include "engine/localization/localization.h"
#include "game/screens/widget_types.h"

namespace game {

/// A widget that rewrites its texts when the language changes while it is enabled.
class LocalizedWidget : public engine::Component {
protected:
    virtual void LocaleChanged() = 0;

    void OnEnable() override {
        engine::Strings().LanguageChanged.Subscribe(this, &LocalizedWidget::LocaleChanged);
    }
    void OnDisable() override { engine::Strings().LanguageChanged.Unsubscribe(this); }
};

}  // namespace game

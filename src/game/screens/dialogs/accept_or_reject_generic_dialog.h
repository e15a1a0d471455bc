#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "game/screens/base_ui_screen.h"

namespace game {

/// A question with two buttons. It never hides itself: the callbacks do that.
class AcceptOrRejectGenericDialog final : public BaseUIScreen {
public:
    /// As it stands, both buttons show their usual texts and do nothing.
    struct Context {
        std::string Title;
        std::string Message;
        std::function<void()> OnAccept;
        bool HideAcceptButton = false;
        std::function<void()> OnReject;
        bool HideRejectButton = false;
        bool ChangeAcceptButtonText = false;
        std::string AcceptButtonText;
        bool ChangeRejectButtonText = false;
        std::string RejectButtonText;
    };

    Context context;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> messageLabel;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> rejectButton;
    engine::Ref<engine::Label> acceptButtonText;  ///< Optional.
    engine::Ref<engine::Label> rejectButtonText;  ///< Optional.
    engine::Ref<engine::Image> acceptButtonImage;
    engine::Ref<engine::Image> rejectButtonImage;
    std::string usualAcceptKey = "UI_OK";
    std::string usualRejectKey = "UI_CANCEL";
    engine::Sprite defaultAcceptButtonSprite;
    engine::Sprite defaultRejectButtonSprite;

    void SetContext(Context value) { context = std::move(value); }
    void Show() override;
    void ResetButtonsSprites();

private:
    void OnCreate() override;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "engine/document/widgets.h"

namespace engine::document {
class Document;
}

namespace Quorvel::VazezaDID::Output {

/// The overlay's status line: it shows a short text in a bright green that fades to a dim white in half a
/// second.
class StatusDisplayer {
public:
    static constexpr float targetOpacity = 0.4f;
    static constexpr float fadeSpeed = 2;  ///< Phase per second of game time.
    /// Green beyond 1 on purpose: it stays at full green until the fade nearly ends.
    static constexpr engine::Color color{0, 9.0f, 0.2f, 1};

    /// Shows in the first label of the document's "statusBar", which it adds when there is none.
    explicit StatusDisplayer(engine::document::Document& document);

    void DisplayStatus(const std::string& text);
    std::shared_ptr<engine::document::Label> Label() const { return statusLabel.lock(); }

private:
    struct Fade {
        float phase = 0;
        /// Weak, as the item holds this.
        std::weak_ptr<engine::document::ScheduledItem> running;
    };

    static void Apply(engine::document::Label& label, float phase);

    std::weak_ptr<engine::document::Label> statusLabel;
    std::shared_ptr<Fade> fade = std::make_shared<Fade>();
};

}  // namespace Quorvel::VazezaDID::Output

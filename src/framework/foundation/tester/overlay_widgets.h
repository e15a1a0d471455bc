#pragma once

#include <memory>
#include <string>

#include "framework/foundation/tester/handles.h"

namespace Quorvel::VazezaDID {
class IElementFactory;
}

namespace Quorvel::VazezaDID::Foldouts {
class ElementFactory;
}

namespace Quorvel::VazezaDID::Elements {

/// A caption over a track that a green bar fills in part; amber while it warns.
class ProgressBar final : public doc::Element, public IProgressBar {
public:
    static constexpr engine::Color fillColor{0, 0.65f, 0, 0.65f};
    static constexpr engine::Color fillBgColor{0, 0.3f, 0, 0.3f};
    static constexpr engine::Color fillColorWarning{0.65f, 0.5990196f, 0.010196079f, 0.65f};
    static constexpr engine::Color fillBgColorWarning{0.3f, 0.2764706f, 0.0047058826f, 0.3f};

    ProgressBar(IElementFactory& factory, std::string name);

    doc::ElementPtr GetVisualElement() override { return shared_from_this(); }
    std::string Text() const override { return label->Text(); }
    void SetText(std::string text) override;
    bool RightToLeft() const override { return rightToLeft; }
    /// The bar then grows from the right, and its width is the part left unfilled.
    void SetRightToLeft(bool value) override;
    bool IsWarning() const override { return isWarning; }
    void SetIsWarning(bool value) override;
    float NormalizedValue() const override { return normalizedValue; }
    void SetNormalizedValue(float value) override;
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override;

private:
    std::shared_ptr<doc::Label> label;
    std::shared_ptr<doc::Label> boxParent;  ///< The track: a label without text keeps one line's height.
    std::shared_ptr<doc::Element> box;
    bool rightToLeft = false;
    float normalizedValue = 0;
    bool isWarning = false;
    bool isActive = true;
};

/// A captioned box that is highlighted while its value is true.
class BoolStatusDisplay final : public doc::Element, public IBoolStatusDisplay {
public:
    explicit BoolStatusDisplay(std::string text, bool value = false);

    doc::ElementPtr GetVisualElement() override { return shared_from_this(); }
    bool Value() const override { return value; }
    void SetValue(bool next) override;

private:
    bool value = false;
};

}  // namespace Quorvel::VazezaDID::Elements

namespace Quorvel::VazezaDID::Foldouts {

/// A folding panel of the newest lines, with a "Clear" button in its header. Each new line makes it flash
/// and fade back to a dim look, while the page around it is open.
class LogFoldout final : public ILogFoldout, public std::enable_shared_from_this<LogFoldout> {
public:
    static constexpr float MinimumLogOpacity = 0.7f;
    static constexpr float LogFadeSpeed = 0.6f;  ///< Opacity per second.

    /// Made by `factory`; not attached.
    static std::shared_ptr<LogFoldout> Create(ElementFactory& factory, std::string name, bool startOpen);

    /// A failure is logged and kept from the caller.
    void Log(const std::string& message) override;
    void Clear() override;
    doc::ElementPtr GetVisualElement() override { return root; }
    doc::Foldout& Foldout() override { return *root; }

private:
    LogFoldout() = default;

    void Append(const std::string& message);
    void Trim();
    void ShowRemovedCount();
    void StartFade();

    IElementFactory* factory = nullptr;  ///< The log's own factory, owned by the one that made it.
    std::weak_ptr<IElementFactory> owner;
    std::string headerFormat;
    std::shared_ptr<doc::Foldout> root;
    int logCount = 0;
    int removedCount = 0;
    std::shared_ptr<doc::Label> statusLabel;
    std::shared_ptr<doc::ScheduledItem> fade;
    std::shared_ptr<doc::Button> clearButton;
};

}  // namespace Quorvel::VazezaDID::Foldouts

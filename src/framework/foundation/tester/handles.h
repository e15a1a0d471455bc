#pragma once

#include <string>

#include "base/numbers.h"
#include "engine/document/widgets.h"

// The overlay's own widgets, as pages see them.
namespace Quorvel::VazezaDID {

namespace doc = engine::document;

namespace Elements {

/// A widget that can be placed in a layout.
class IGetVisualElement {
public:
    virtual ~IGetVisualElement() = default;
    virtual doc::ElementPtr GetVisualElement() = 0;
};

/// A captioned box that looks active while its value is true.
class IBoolStatusDisplay : public IGetVisualElement {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

/// A captioned bar, filled in part.
class IProgressBar : public IGetVisualElement {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual bool RightToLeft() const = 0;
    virtual void SetRightToLeft(bool value) = 0;
    virtual bool IsWarning() const = 0;
    virtual void SetIsWarning(bool value) = 0;
    /// Kept within 0..1.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float value) = 0;
    /// An inactive bar is dimmed.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;

    int Percent() const { return base::RoundToInt(NormalizedValue() * 100); }
    void SetPercent(int percent) { SetNormalizedValue(static_cast<float>(percent) / 100); }
};

}  // namespace Elements

namespace Foldouts {

/// A folding log panel that keeps its newest lines.
class ILogFoldout : public Elements::IGetVisualElement {
public:
    bool LogTimes = true;  ///< Starts each line with the seconds since launch.
    int Capacity = 10;

    virtual void Log(const std::string& message) = 0;
    virtual void Clear() = 0;
    virtual doc::Foldout& Foldout() = 0;

    void LogIncoming(const std::string& message) { Log("← " + message); }
    void LogSent(const std::string& message) { Log("→ " + message); }
};

}  // namespace Foldouts

}  // namespace Quorvel::VazezaDID

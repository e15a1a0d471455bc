#pragma once

#include <string>

#include "engine/math/shapes.h"
#include "framework/foundation/service/core_service.h"

namespace engine::document {
class Document;
}

namespace Quorvel::VazezaDID {

/// The tester overlay: a column of tool pages beside a console, and a frame-rate graph.
class IVazezaDIDService : public virtual ICoreService {
public:
    base::Event<bool> OnVisibilityChanged;
    base::Event<> Hidden;

    virtual void AttachToDocument(engine::document::Document& document) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    /// Shows the message on the status line while the overlay is open; otherwise drops it.
    virtual void DisplayStatus(const std::string& message) const = 0;

    virtual void ShowFPSCounter() = 0;
    virtual void HideFPSCounter() = 0;
    /// Marks the graph at the current sample.
    virtual void PlaceFPSMarker(const std::string& description) = 0;
    /// In fractions of the screen.
    virtual void SetFPSPosition(const engine::Rect& normalizedRect) = 0;
};

/// For a scene component with a value that testers may tune with a slider.
class ICustomParameter {
public:
    virtual ~ICustomParameter() = default;

    virtual std::string ParameterName() const = 0;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    /// The lowest and the highest value.
    virtual engine::Vec2 Range() const = 0;
};

}  // namespace Quorvel::VazezaDID

#pragma once

#include <memory>

#include "engine/document/element.h"

namespace engine {
struct Modifiers;
struct Pointer;
}  // namespace engine

namespace engine::document {

class TextField;

/// The topmost element at that point of the panel that the pointer can hit; null when there is none.
ElementPtr Pick(const ElementPtr& root, Vec2 panelPoint);

/// Passes the oldest pointer, the wheel and the keyboard to the elements of one tree.
class PanelInput {
public:
    using ToPanel = std::function<Vec2(Vec2 screenPoint)>;

    /// True when a press or the wheel hit an element in this frame.
    bool Handle(ElementPtr root, const ToPanel& toPanel);
    /// Ends the press without a click, and gives the keyboard back.
    void Reset();
    ElementPtr Hovered() const { return hovered.lock(); }
    bool IsDragging() const { return isDragging && !dragged.expired(); }

private:
    void Press(const ElementPtr& hit, Vec2 panelPoint, Modifiers held);
    void Move(const Pointer& pointer, const ToPanel& toPanel);
    void Focus(const std::shared_ptr<TextField>& field);
    void Type(const Element& root);

    std::weak_ptr<Element> hovered;
    std::weak_ptr<Element> pressed;
    std::weak_ptr<Element> dragged;
    std::shared_ptr<TextField> focused;
    bool isDragging = false;
};

}  // namespace engine::document

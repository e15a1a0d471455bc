#pragma once

#include <span>

#include "engine/canvas/widget.h"
#include "engine/render/draw_list.h"

namespace engine {

/// The root of a tree of widgets, drawn in hierarchy order. It gives its node a `RectTransform`.
class Canvas final : public FlatDrawable {
public:
    /// Covers the screen, scaled so that at least `referenceSize` units fit each way.
    struct OnScreen {
        Vec2 referenceSize{1920, 1080};
        float sortOrder = 0;
    };
    /// A sign in the world, of `size` units that the node's scale turns into metres. It takes no input.
    struct InWorld {
        Vec2 size;
    };

    explicit Canvas(OnScreen screen);
    explicit Canvas(InWorld world);

    /// Pixels to a unit.
    float ScaleFactor() const;

    bool IsInWorld() const override;
    float SortOrder() const override;
    Rect Extent() const override;
    void Draw(DrawList& list) override;

    /// Sizes its rectangle, and on the screen also places and scales its node.
    void Fit();

    /// The screen canvases that are active and enabled, bottom first.
    static std::span<Canvas* const> OnScreenCanvases();
    /// The layout phase of a frame. World canvases are laid out only when they are drawn.
    static void ArrangeScreens();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<OnScreen> screen;
    Vec2 worldSize;
};

/// Fades, disables or lets the pointer through everything at and under its node.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    void Affect(CanvasState& state, const Rect& rect) const override;
};

/// Cuts what is under its node, for the eye and for the pointer, to its rectangle.
class ClipRect final : public Widget {
public:
    void Affect(CanvasState& state, const Rect& rect) const override;
};

}  // namespace engine

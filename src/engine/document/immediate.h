#pragma once

#include <limits>
#include <string_view>

#include "base/event.h"
#include "engine/render/draw_list.h"
#include "engine/text/text.h"

namespace engine::document {

/// Draws at once and keeps nothing. Rectangles are in pixels from the top left.
class ImmediateGui {
public:
    explicit ImmediateGui(DrawList& list) : list(list) {}

    void DrawTexture(const Rect& rect, std::shared_ptr<const Texture> texture);
    void Label(const Rect& rect, std::string_view text, const TextStyle& style);

private:
    DrawList& list;
};

/// Lets its subscribers draw above everything else, whenever a picture is made.
class ImmediateLayer final : public FlatDrawable {
public:
    base::Event<ImmediateGui&> Drawing;

    float SortOrder() const override { return std::numeric_limits<float>::max(); }
    void Draw(DrawList& list) override;
};

}  // namespace engine::document

/*
 * Draws textures and text straight into a draw list, and hands subscribers a drawer that lives for
 * one call.
 */
#include "engine/document/immediate.h"

#include "engine/platform/application.h"

namespace engine::document {
namespace {

Rect FromBottomLeft(const Rect& rect) {
    // On a screen 1080 pixels high, a rectangle at y 10 with height 20 gets y 1050.
    return {rect.x, Screen().Size().y - rect.Max().y, rect.width, rect.height};
}

}  // namespace

void ImmediateGui::DrawTexture(const Rect& rect, std::shared_ptr<const Texture> texture) {
    list.AddRect(FromBottomLeft(rect), {.sprite = {std::move(texture)}});
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const TextStyle& style) {
    TextLayout(text, style, rect.width).Draw(list, FromBottomLeft(rect));
}

void ImmediateLayer::Draw(DrawList& list) {
    ImmediateGui gui(list);
    Drawing.Raise(gui);
}

}  // namespace engine::document

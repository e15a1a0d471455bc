#pragma once

#include <string>

#include "content/ui/place.h"
#include "content/ui/theme.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

// The parts of the interface that are only looked at. Each `Add` makes a child of `parent`; each `Make` adds
// to the node itself, as the root of a template needs.
namespace content::ui {

using engine::Node;

engine::Image& MakePanel(Node& node, engine::Color color, float radius = CardRadius);
engine::Image& AddPanel(Node& parent, std::string name, const Place& place, engine::Color color,
                        float radius = CardRadius);
/// A panel with a rim and a shadow that stops the pointer.
Node& AddWindow(Node& parent, std::string name, const Place& place);

engine::Label& MakeText(Node& node, const Type& type);
/// For text that code sets, or that needs no translation.
engine::Label& AddText(Node& parent, const Place& place, const Type& type, std::string text = {});
/// For a string of the table; it follows the language. With an empty key it is left to code.
engine::Label& AddCaption(Node& parent, const Place& place, const Type& type, std::string key);
/// `name` is that of a glyph of the icon font, such as "shopping_cart". It is as large as `place` is high.
engine::Label& AddIcon(Node& parent, const Place& place, std::string name, engine::Color color = color::Text);
/// Puts a line of text after `icon`, and keeps the two together in the middle of their parent.
engine::Label& AddCaptionAfter(engine::Label& icon, const Type& type, std::string key);
/// An icon on a tinted tile.
Node& AddBadge(Node& parent, const Place& place, std::string icon, engine::Color color = color::Accent);
engine::Image& AddPicture(Node& parent, const Place& place, engine::Sprite sprite = {});
/// A picture on a light tile.
engine::Image& AddThumbnail(Node& parent, const Place& place);
/// A pill that grows with its text up to the width of `place`, and then wraps it. The pill is the parent of
/// the label's node.
engine::Label& AddBubble(Node& parent, std::string name, const Place& place, const Type& type,
                         engine::Color ground = color::Glass);
/// Gives the image whose fill amount is the progress.
engine::Image& AddBar(Node& parent, const Place& place, engine::Color color = color::Accent);
engine::Image& AddRing(Node& parent, const Place& place, float thickness,
                       engine::Color color = color::Accent);

/// These line up the active children of `node`, stretched across the line.
engine::StackLayout& MakeRow(Node& node, float spacing = Gap, engine::Align along = engine::Align::Start);
engine::StackLayout& MakeColumn(Node& node, float spacing = Gap, engine::Align along = engine::Align::Start);
/// The cells share the width out.
engine::GridLayout& MakeGrid(Node& node, int columns, float cellHeight, float spacing = Gap);
/// Makes a label as high as its wrapped text, for use in a column.
engine::Label& GrowWithText(engine::Label& label);

}  // namespace content::ui

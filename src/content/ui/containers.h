#pragma once

#include "content/ui/controls.h"
#include "engine/canvas/view.h"

// What holds the rest: canvases, screens, dialogs, tabs and scrolling lists.
namespace content::ui {

/// Makes `node` a canvas over the whole screen, on the interface's layer.
Node& MakeScreenCanvas(Node& node, float sortOrder = 0);

/// A node with a view, hidden unless `startsVisible`.
Node& AddView(Node& parent, std::string name, const Place& place = {}, bool startsVisible = false);
/// Dims all that is behind `screen` and stops the pointer.
engine::Image& AddBackdrop(Node& screen);

/// A hidden, modal screen whose window pops up in the middle.
struct Dialog {
    Node& screen;  ///< Carries the view; the screen's component goes here.
    Node& window;
    engine::Label& title;
    Node& body;  ///< The window below the title, inside its margins.
};
/// The body is 80 narrower and 168 lower than the window. Without a key the title is left to code.
Dialog AddDialog(Node& parent, std::string name, float width, float height, std::string titleKey = {});

/// A strip of tabs, whose pages cover `pages`. Tabs are as wide as each other unless a name needs more room.
class TabBar {
public:
    TabBar(Node& parent, std::string name, const Place& place, Node& pages,
           engine::Color selectedColor = color::Accent);

    /// Adds the tab "<name>Tab" and gives its page "<name>Page", which carries a view.
    Node& AddPage(const std::string& name, const std::string& icon, const std::string& key);
    engine::TabGroup& Group() const { return group; }

private:
    Node& pages;
    engine::Color selectedColor;
    Node& strip;
    engine::TabGroup& group;
};

/// Gives the content of a new scroll view, without height. Its right margin holds the scroll bar.
Node& AddScrollView(Node& parent, std::string name, const Place& place);
/// The same with a column that is as high as its rows.
Node& AddScrollList(Node& parent, std::string name, const Place& place, float spacing = 16);

}  // namespace content::ui

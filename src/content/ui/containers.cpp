#include "content/ui/containers.h"

#include "content/layers.h"
#include "engine/canvas/canvas.h"

namespace content::ui {
namespace {

constexpr float DialogMargin = 40;
constexpr float DialogHeader = 128;
constexpr float ScrollBarMargin = 28;

Node& AddTabFace(Node& tab, engine::Color ground, engine::Color ink, const std::string& icon,
                 const std::string& key) {
    constexpr float IconSide = 42;
    Node& face = AddPanel(tab, "Face", Inset(6), ground, ControlRadius).GetNode();
    AddCaptionAfter(AddIcon(face, Size(IconSide, IconSide), icon, ink), type::Strong.In(ink), key);
    return face;
}

}  // namespace

Node& MakeScreenCanvas(Node& node, float sortOrder) {
    InstallInlineSprites();
    node.SetLayer(layer::Interface);
    node.Add<engine::Canvas>(engine::Canvas::OnScreen{.sortOrder = sortOrder}).Fit();
    return node;
}

Node& AddView(Node& parent, std::string name, const Place& place, bool startsVisible) {
    Node& node = AddGroup(parent, std::move(name), place);
    node.Add<engine::View>().startsVisible = startsVisible;
    return node;
}

engine::Image& AddBackdrop(Node& screen) {
    engine::Image& backdrop = AddPanel(screen, "Backdrop", {}, color::Backdrop, 0);
    backdrop.catchesPointer = true;
    return backdrop;
}

Dialog AddDialog(Node& parent, std::string name, float width, float height, std::string titleKey) {
    Node& screen = AddView(parent, std::move(name));
    AddBackdrop(screen);
    Node& window = AddWindow(screen, "Window", Size(width, height));
    screen.Get<engine::View>()->popped = window;

    engine::Label& title =
        AddCaption(window, {Wide(DialogHeader), Top(Gap, 88)}, type::Title.Centered(), std::move(titleKey));
    return {screen, window, title,
            AddGroup(window, "Body", {Wide(DialogMargin), Tall(DialogHeader, DialogMargin)})};
}

TabBar::TabBar(Node& parent, std::string name, const Place& place, Node& pages, engine::Color selectedColor)
    : pages(pages),
      selectedColor(selectedColor),
      strip(AddPanel(parent, std::move(name), place, color::Well).GetNode()),
      group(strip.Add<engine::TabGroup>()),
      cells(MakeGrid(strip, 1, RectOf(strip).LocalRect().height, 0)) {}

Node& TabBar::AddPage(const std::string& name, const std::string& icon, const std::string& key) {
    const bool isFirst = group.tabs.empty();
    Node& page = AddView(pages, name + "Page", {}, isFirst);

    engine::Image& area = AddPanel(strip, name + "Tab", {}, engine::Color());
    area.catchesPointer = true;
    auto& tab = area.GetNode().Add<engine::Tab>();
    tab.page = page.Get<engine::View>();
    tab.whenNotSelected = AddTabFace(area.GetNode(), engine::Color(), color::Muted, icon, key);
    tab.whenSelected = AddTabFace(area.GetNode(), selectedColor, color::Text, icon, key);

    group.tabs.emplace_back(tab);
    cells.columns = static_cast<int>(group.tabs.size());
    return page;
}

Node& AddScrollView(Node& parent, std::string name, const Place& place) {
    engine::Image& area = AddPanel(parent, std::move(name), place, engine::Color());
    area.catchesPointer = true;
    Node& window = area.GetNode();
    window.Add<engine::ClipRect>();
    Node& content = AddGroup(window, "Content", {Wide(0, ScrollBarMargin), Top(0, 0)});
    auto& view = window.Add<engine::ScrollView>();
    view.content = RectOf(content);
    view.barColor = color::Raised;
    return content;
}

Node& AddScrollList(Node& parent, std::string name, const Place& place, float spacing) {
    Node& content = AddScrollView(parent, std::move(name), place);
    MakeColumn(content, spacing).fitContent = true;
    return content;
}

}  // namespace content::ui

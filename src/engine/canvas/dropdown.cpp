/*
 * Shows the chosen option in a caption and, on a click, builds a temporary list of buttons under
 * the canvas. The popup lives only while the list is open: choosing a row, clicking beside it,
 * setting new options or disabling the dropdown destroys it. The dropdown must lie under a canvas.
 */
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Image& AddFace(Node& node, Color color) {
    Image& face = node.Add<Image>();
    face.color = color;
    face.catchesPointer = true;
    return face;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> choices) {
    // The open rows hold indices into the old options, so they go before the options do.
    Close();
    options = std::move(choices);
    SetValue(value, Notify::No);
}

int Dropdown::Value() const {
    return value;
}

void Dropdown::SetValue(int index, Notify notify) {
    // The lower bound is applied last, so an empty list gives 0 rather than -1. With the value at
    // 4, a cut to three options leaves 2.
    index = std::max(std::min(index, int(options.size()) - 1), 0);
    const bool changed = std::exchange(value, index) != index;
    ShowCaption();
    if (changed && notify == Notify::Yes) Changed.Raise(index);
}

void Dropdown::OnCreate() {
    ShowCaption();
}

void Dropdown::OnClick() {
    // The list lies on a clear sheet over the whole canvas, and a click on the sheet closes it.
    RectTransform& sheet = AddRect(GetNode().GetInParents<Canvas>()->GetNode(), "DropdownSheet");
    popup = sheet.GetNode();
    sheet.SetAnchors({0, 0}, {1, 1});
    sheet.SetSizeDelta({});
    AddFace(*popup, Color());
    popup->Add<Button>().Clicked.Subscribe(this, &Dropdown::Close);

    const Rect own = RectOf(GetNode()).ScreenRect();
    // The button and the sheet have different parents, so the corners go through screen space into
    // the sheet's.
    const Vec2 corner = sheet.ScreenToLocal(own.Min());
    const Vec2 rowSize = sheet.ScreenToLocal(own.Max()) - corner;
    RectTransform& list = AddRect(*popup, "Choices");
    // The list hangs from the button's lower edge: with the corner at y 300 and three rows of 40,
    // it spans 180 to 300.
    list.Cover({corner.x, corner.y - rowSize.y * options.size(), rowSize.x, rowSize.y * options.size()});
    list.GetNode().Add<GridLayout>().cellSize = rowSize;
    for (int i = 0; i < std::ssize(options); ++i) AddChoice(list.GetNode(), i);
}

void Dropdown::OnDisable() {
    // The sheet hangs under the canvas, not under this node, so it has to be removed explicitly.
    Close();
}

void Dropdown::AddChoice(Node& list, int index) {
    Node& row = AddRect(list, options[index]).GetNode();
    const Ref<Image> ownFace = GetNode().Get<Image>();
    AddFace(row, ownFace ? ownFace->color : colors::Gray);
    Label& text = row.Add<Label>();
    if (caption) {
        text.style = caption->style;
        text.color = caption->color;
    }
    text.style.horizontal = Align::Center;
    text.SetText(options[index]);
    row.Add<Button>().Clicked.Subscribe(this, [this, index] {
        // Closed first, so that a Changed handler already finds the popup gone.
        Close();
        SetValue(index);
    });
}

void Dropdown::ShowCaption() const {
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Close() {
    if (popup) popup->Destroy();
    popup = nullptr;
}

}  // namespace engine

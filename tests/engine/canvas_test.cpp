#include "engine/canvas/canvas.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/view.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A canvas of 1280 x 720 units on a screen of as many pixels.
class CanvasTest : public tests::EngineTest {
protected:
    CanvasTest() {
        root.Add<Canvas>(Canvas::OnScreen{{1280, 720}});
        root.Add<EventSystem>();
    }

    /// `area` is counted from the bottom left of the parent.
    static Node& AddPanel(Node& parent, Rect area) {
        RectTransform& rect = AddRect(parent, "Panel");
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(area.Size());
        rect.SetAnchoredPosition(area.Center());
        rect.GetNode().Add<Image>().catchesPointer = true;
        return rect.GetNode();
    }

    Button& AddButton(Node& parent, Rect area, std::string name) {
        Button& button = AddPanel(parent, area).Add<Button>();
        button.Pressed.Subscribe(&button, [=, this] { seen += name + " down, "; });
        button.Released.Subscribe(&button, [=, this] { seen += name + " up, "; });
        button.Clicked.Subscribe(&button, [=, this] { seen += name + " click, "; });
        return button;
    }

    void Send(PointerPhase phase, Vec2 position, int id = 0) {
        Input().Push(PointerInput{id, phase, position});
        RunFrames();
    }

    void Click(Vec2 position) {
        Send(PointerPhase::Down, position);
        Send(PointerPhase::Up, position);
    }

    std::string Seen() { return std::exchange(seen, {}); }

    Node& root = CreateNode("Canvas");
    std::string seen;
};

TEST_F(CanvasTest, AClickReachesTheTopmostWidgetOnly) {
    Node& over = CreateNode("Over");
    over.Add<Canvas>(Canvas::OnScreen{{1280, 720}, 1});
    AddButton(over, {200, 0, 100, 100}, "c");
    AddButton(root, {0, 0, 300, 100}, "a");
    AddPanel(AddButton(root, {100, 0, 200, 100}, "b").GetNode(), {0, 0, 100, 100});

    for (const float x : {50, 150, 250, 350}) Click({x, 50});
    EXPECT_EQ(Seen(), "a down, a up, a click, b down, b up, b click, c down, c up, c click, ");
    EXPECT_EQ(EventSystem::Current()->RaycastAll({250, 50}).size(), 3u);
}

TEST_F(CanvasTest, APressThatSlipsOffOrIsCancelledIsReleasedWithoutAClick) {
    AddButton(root, {0, 0, 100, 100}, "a");
    Send(PointerPhase::Down, {50, 50});
    Send(PointerPhase::Up, {150, 50});
    Send(PointerPhase::Down, {50, 50});
    Input().ReleaseAll();
    RunFrames();
    Send(PointerPhase::Down, {50, 50});
    EventSystem::Current()->SetEnabled(false);
    Send(PointerPhase::Up, {50, 50});
    EXPECT_EQ(Seen(), "a down, a up, a down, a up, a down, a up, ");
}

TEST_F(CanvasTest, AButtonThatIsDisabledWhileHeldDoesNotStayPressed) {
    Button& button = AddButton(root, {0, 0, 100, 100}, "a");
    Send(PointerPhase::Down, {50, 50});
    button.SetEnabled(false);
    Send(PointerPhase::Up, {50, 50});
    button.SetEnabled(true);
    Click({50, 50});
    EXPECT_EQ(Seen(), "a down, a up, a down, a up, a click, ");
}

TEST_F(CanvasTest, AGroupDisablesItsControlsOrLetsThePointerThrough) {
    AddButton(root, {0, 0, 100, 100}, "below");
    Node& panel = AddPanel(root, {0, 0, 100, 100});
    AddButton(panel, {0, 0, 100, 100}, "above");
    CanvasGroup& group = panel.Add<CanvasGroup>();
    group.interactable = false;
    Click({50, 50});
    EXPECT_EQ(Seen(), "");
    group.blocksPointer = false;
    Click({50, 50});
    EXPECT_EQ(Seen(), "below down, below up, below click, ");
}

TEST_F(CanvasTest, AHidingViewTakesNoSecondClickAndFadesInRealTime) {
    Time().scale = 0;
    Node& dialog = AddPanel(root, {0, 0, 100, 100});
    View& view = dialog.Add<View>();
    int bookings = 0;
    AddButton(dialog, {0, 0, 100, 100}, "a").Clicked.Subscribe(&view, [&] {
        ++bookings;
        view.Hide();
    });
    Click({50, 50});
    view.InstantShow();
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input().Push(PointerInput{1, phase, {50, 50}});
        Send(phase, {50, 50}, 2);
    }
    Click({50, 50});
    EXPECT_EQ(bookings, 1);
    EXPECT_EQ(view.State(), ViewState::Hiding);
    RunSeconds(view.seconds);
    EXPECT_EQ(view.State(), ViewState::Hidden);
    EXPECT_TRUE(dialog.IsActiveInHierarchy());
}

TEST_F(CanvasTest, AHandlerMayDestroyItsOwnButton) {
    Button& button = AddButton(root, {0, 0, 100, 100}, "a");
    button.Pressed.Subscribe(&button, [&] { button.GetNode().DestroyNow(); });
    Click({50, 50});
    EXPECT_EQ(Seen(), "a down, ");
}

TEST_F(CanvasTest, RectanglesFollowTheScreenAndKeepWhatATweenMoved) {
    RectTransform& bar = AddRect(root, "Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-40, 100});
    EXPECT_EQ(bar.ScreenRect(), (Rect{20, 620, 1240, 100}));

    bar.GetNode().SetLocalPosition(bar.GetNode().LocalPosition() - Vec3(0, 10, 0));
    App().screen = {3200, 1440};
    RunFrames();
    EXPECT_EQ(bar.ScreenRect(), (Rect{40, 1220, 3120, 200}));
    EXPECT_EQ(bar.ScreenToLocal({1600, 1220}), Vec2(0, -100));

    Node& hand = AddPanel(root, {0, 0, 10, 10});
    hand.SetParent(&bar.GetNode());
    RunFrames();
    EXPECT_EQ(RectOf(hand).ScreenRect(), (Rect{0, 0, 20, 20}));
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneFrame) {
    Node& column = AddPanel(root, {0, 0, 320, 720});
    StackLayout& stack = column.Add<StackLayout>();
    stack.padding = {10, 10};
    stack.spacing = 5;
    Node& grid = AddPanel(column, {});
    GridLayout& cells = grid.Add<GridLayout>();
    cells.columns = 3;
    cells.cellSize = {0, 50};
    cells.fitContent = true;
    for (int i = 0; i < 5; ++i) AddPanel(grid, {}).SetActive(i != 1);
    Node& rest = AddPanel(column, {});
    stack.flexible = RectOf(rest);
    RunFrames();
    EXPECT_EQ(RectOf(*grid.Children()[4]).ScreenRect(), (Rect{10, 610, 100, 50}));
    EXPECT_EQ(RectOf(rest).ScreenRect(), (Rect{10, 10, 300, 595}));
}

TEST_F(CanvasTest, AListScrollsByDragAndWheelAndClipsThePointer) {
    Node& window = AddPanel(root, {0, 300, 100, 200});
    window.Add<ClipRect>();
    Node& content = AddPanel(window, {0, 0, 100, 600});
    content.Add<StackLayout>();
    for (const char* name : {"a", "b", "c"}) AddButton(content, {0, 0, 100, 200}, name);
    ScrollView& list = window.Add<ScrollView>();
    list.content = RectOf(content);
    RunFrames();

    Click({50, 250});
    Send(PointerPhase::Down, {50, 400});
    Send(PointerPhase::Move, {50, 450});
    RunSeconds(0.2);
    Send(PointerPhase::Up, {50, 450});
    RunSeconds(0.2);
    EXPECT_EQ(Seen(), "a down, a up, ");
    EXPECT_EQ(list.Offset(), 50);

    Input().Push(WheelInput{-10});
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 400);
    list.Reveal(RectOf(*content.Children()[1]));
    Click({50, 490});
    EXPECT_EQ(Seen(), "b down, b up, b click, ");
}

TEST_F(CanvasTest, ASignPaintsInItsOwnSpaceAndNothingOfAHiddenView) {
    Node& sign = CreateNode("Sign");
    sign.SetPosition({500, 500, 500});
    Canvas& canvas = sign.Add<Canvas>(Canvas::InWorld{{200, 100}});
    AddPanel(sign, {0, 0, 200, 100}).Add<View>();
    Image& bar = *AddPanel(sign, {0, 0, 200, 100}).Get<Image>();
    bar.fill = Fill::Horizontal;
    bar.SetFillAmount(0.25f);

    DrawList list;
    canvas.Draw(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    std::vector<Vec2> corners;
    for (const FlatVertex& vertex : list.Batches()[0].vertices) corners.emplace_back(vertex.position);
    EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2(-100, -50), Vec2(-100, 50), Vec2(-50, 50),
                                                       Vec2(-50, -50)));
}

TEST_F(CanvasTest, ASliderFollowsThePointerAndTellsOfChangesOnly) {
    Slider& slider = AddPanel(root, {100, 0, 200, 50}).Add<Slider>();
    slider.SetRange(1, 3);
    std::vector<float> values;
    slider.Changed.Subscribe(&slider, [&](float value) { values.push_back(value); });
    Send(PointerPhase::Down, {200, 25});
    Send(PointerPhase::Move, {900, 400});
    Send(PointerPhase::Up, {950, 400});
    slider.SetValue(-4);
    slider.SetValue(2, Notify::No);
    EXPECT_EQ(values, (std::vector<float>{2, 3, 1}));
}

TEST_F(CanvasTest, AToggleGroupKeepsExactlyOneOn) {
    const Ref<ToggleGroup> group =
        Instantiate({"Group",
                     [](Node& node) {
                         ToggleGroup& toggles = node.Add<ToggleGroup>();
                         for (const float x : {0, 100})
                             toggles.toggles.push_back(AddPanel(node, {x, 0, 100, 100}).Add<Toggle>());
                     }},
                    &root)
            .Get<ToggleGroup>();
    group->Selected.Subscribe(group.Get(), [&](int index) { seen += std::to_string(index); });
    for (int i = 0; i < 2; ++i) Click(RectOf(group->toggles[1]->GetNode()).ScreenRect().Center());
    EXPECT_EQ(Seen(), "1");
    EXPECT_FALSE(group->toggles[0]->IsOn());
    EXPECT_TRUE(group->toggles[1]->IsOn());
}

TEST_F(CanvasTest, TabsShowOnePageAndOnlyAClickCountsAsClicked) {
    const Ref<TabGroup> group =
        Instantiate({"Tabs",
                     [](Node& node) {
                         TabGroup& tabs = node.Add<TabGroup>();
                         for (const float x : {0, 100}) {
                             tabs.tabs.push_back(AddPanel(node, {x, 0, 100, 100}).Add<Tab>());
                             tabs.tabs.back()->page = AddRect(node, "Page").GetNode().Add<View>();
                         }
                     }},
                    &root)
            .Get<TabGroup>();
    for (const auto& tab : group->tabs) tab->Clicked.Subscribe(tab.Get(), [&] { seen += "click"; });
    Click(RectOf(group->tabs[1]->GetNode()).ScreenRect().Center());
    EXPECT_EQ(group->tabs[0]->page->State(), ViewState::Hidden);
    EXPECT_TRUE(group->tabs[1]->page->IsShowingOrVisible());
    group->ForceTab(0);
    EXPECT_FALSE(group->tabs[1]->page->IsShowingOrVisible());
    EXPECT_EQ(Seen(), "click");
}

TEST_F(CanvasTest, ATextFieldEditsWholeCharactersAndHoldsTheKeyboardWhileFocused) {
    TextField& field = AddPanel(root, {0, 0, 200, 50}).Add<TextField>();
    field.maxLength = 5;
    Click({50, 25});
    EXPECT_TRUE(Input().IsKeyboardCaptured());
    const InputEvent strokes[] = {TextInput{"Größe!"}, KeyInput{Key::Left, true},
                                  KeyInput{Key::Backspace, true}, KeyInput{Key::Backspace, true},
                                  TextInput{"ün"}};
    for (const InputEvent& stroke : strokes) Input().Push(stroke);
    RunFrames();
    EXPECT_EQ(field.Text(), "Grüne");

    field.Changed.Subscribe(&field, [&](const std::string& text) { field.SetText(text.substr(0, 1)); });
    for (int i = 0; i < 3; ++i) Input().Push(KeyInput{Key::Backspace, true});
    RunFrames();
    EXPECT_EQ(field.Text(), "");

    Click({500, 500});
    EXPECT_FALSE(Input().IsKeyboardCaptured());
}

TEST_F(CanvasTest, ADropdownOpensItsChoicesBelowItself) {
    Dropdown& dropdown = AddPanel(root, {0, 500, 200, 50}).Add<Dropdown>();
    dropdown.caption = dropdown.GetNode().Add<Label>();
    dropdown.SetOptions({"walk", "run"});
    Click({50, 525});
    Click({50, 425});
    EXPECT_EQ(dropdown.caption->Text(), "run");
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverInterface({50, 425}));
}

}  // namespace
}  // namespace engine

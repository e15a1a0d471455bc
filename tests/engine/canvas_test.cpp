/*
 * Drives the interface as a user would and checks what the widgets report, where they lie and what
 * they draw. CanvasTest sets up a canvas with an event system, and its helpers add widgets and
 * push pointer, key and text events into the input queue. Queued events reach the widgets when a
 * frame runs, so Send and Strike end with one. Buttons write to a shared log that Seen returns and
 * empties, and text tests compare the field's text and its selection, counted in bytes. As one
 * canvas unit is one pixel at first, layout numbers serve as pointer positions too.
 */
#include "engine/canvas/canvas.h"

#include "base/utf8.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/view.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Modifiers Shift{.shift = true};
constexpr Modifiers Ctrl{.control = true};
constexpr Modifiers CtrlShift{.shift = true, .control = true};

// Only the key going down; no release is sent after it.
InputEvent Press(Key key, Modifiers held = {}) {
    return KeyInput{key, true, held};
}

InputEvent Do(EditCommand command) {
    return EditInput{command};
}

InputEvent Typed(std::string text) {
    return TextInput{std::move(text)};
}

/// The caret, then the other end.
using Ends = std::pair<std::size_t, std::size_t>;

// Makes a selection comparable, and printable when a test fails.
Ends EndsOf(const LineSelection& selection) {
    return {selection.caret, selection.anchor};
}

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
        // The position is that of the pivot, which sits in the middle of the panel, so the centre
        // of the area is given and not its corner.
        rect.SetAnchoredPosition(area.Center());
        // A bare panel stops the pointer as well, so it can cover what is below it or stand in for
        // the button it belongs to.
        rect.GetNode().Add<Image>().catchesPointer = true;
        return rect.GetNode();
    }

    // The name is copied into the handlers, which outlive this call. They are subscribed before
    // any that a test adds, so the log is written first.
    Button& AddButton(Node& parent, Rect area, std::string name) {
        Button& button = AddPanel(parent, area).Add<Button>();
        button.Pressed.Subscribe(&button, [=, this] { seen += name + " down, "; });
        button.Released.Subscribe(&button, [=, this] { seen += name + " up, "; });
        button.Clicked.Subscribe(&button, [=, this] { seen += name + " click, "; });
        return button;
    }

    void Send(PointerPhase phase, Vec2 position, int id = 0, Modifiers held = {}) {
        // One event for each frame, so a click takes two frames. Tests that need several events in
        // one frame push them directly.
        Input().Push(PointerInput{id, phase, position, held});
        RunFrames();
    }

    void Click(Vec2 position, Modifiers held = {}) {
        Send(PointerPhase::Down, position, 0, held);
        Send(PointerPhase::Up, position, 0, held);
    }

    // Empties the log, so that the next check sees only what came after this one.
    std::string Seen() { return std::exchange(seen, {}); }

    /// A field of 400 x 60 at the bottom left, whose label fills it.
    TextField& AddField(std::string text) {
        Node& panel = AddPanel(root, {0, 0, 400, 60});
        TextField& field = panel.Add<TextField>();
        RectTransform& line = AddRect(panel, "Label");
        line.SetAnchors({0, 0}, {1, 1});
        // With the anchors at opposite corners, the size is what is added to the parent's, so zero
        // fills it exactly.
        line.SetSizeDelta({});
        field.label = line.GetNode().Add<Label>();
        field.SetText(std::move(text));
        return field;
    }

    /// Where the caret in front of that byte of the field's text is drawn, half-way up.
    static Vec2 CaretPoint(const TextField& field, std::size_t place) {
        const RectTransform& line = RectOf(field.label->GetNode());
        const Rect screen = line.ScreenRect();
        // The label gives the caret in its own space. Less the left edge of its rectangle, this is
        // a distance that can be added to the edge on the screen, as long as a unit is a pixel.
        return {screen.x + field.label->CaretAt(place).x - line.LocalRect().x, screen.Center().y};
    }

    void Strike(std::initializer_list<InputEvent> strokes) {
        // The strokes wait in the queue and are handled in order within a single frame.
        for (const InputEvent& stroke : strokes) Input().Push(stroke);
        RunFrames();
    }

    Node& root = CreateNode("Canvas");
    std::string seen;
};

TEST_F(CanvasTest, AClickReachesTheTopmostWidgetOnly) {
    Node& over = CreateNode("Over");
    // The 1 places this canvas over the root's, although its button was added before the other
    // two.
    over.Add<Canvas>(Canvas::OnScreen{{1280, 720}, 1});
    AddButton(over, {200, 0, 100, 100}, "c");
    AddButton(root, {0, 0, 300, 100}, "a");
    // A panel inside the button covers part of it, and pressing the panel has to press the button.
    AddPanel(AddButton(root, {100, 0, 200, 100}, "b").GetNode(), {0, 0, 100, 100});

    // 50 meets only a, 150 meets the panel inside b, 250 meets c above b and a, and 350 lies
    // beyond them.
    for (const float x : {50, 150, 250, 350}) Click({x, 50});
    EXPECT_EQ(Seen(), "a down, a up, a click, b down, b up, b click, c down, c up, c click, ");
    // The ray reports the covered widgets as well: c, b and a. The panel inside b ends at 200.
    EXPECT_EQ(EventSystem::Current()->RaycastAll({250, 50}).size(), 3u);
}

TEST_F(CanvasTest, APressThatSlipsOffOrIsCancelledIsReleasedWithoutAClick) {
    AddButton(root, {0, 0, 100, 100}, "a");
    Send(PointerPhase::Down, {50, 50});
    Send(PointerPhase::Up, {150, 50});
    Send(PointerPhase::Down, {50, 50});
    // Lets go of everything held, as if the press had been called off, and the button hears of the
    // release but not of a click.
    Input().ReleaseAll();
    RunFrames();
    Send(PointerPhase::Down, {50, 50});
    // With the event system off, the pointer's own release no longer arrives, so the button has to
    // be released by the switching off.
    EventSystem::Current()->SetEnabled(false);
    Send(PointerPhase::Up, {50, 50});
    EXPECT_EQ(Seen(), "a down, a up, a down, a up, a down, a up, ");
}

TEST_F(CanvasTest, AButtonThatIsDisabledWhileHeldDoesNotStayPressed) {
    Button& button = AddButton(root, {0, 0, 100, 100}, "a");
    Send(PointerPhase::Down, {50, 50});
    // The release belongs to the disabling. The pointer going up over the button afterwards must
    // not make a click, and the next full click has to work as usual.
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
    // Controls that cannot be used still stop the pointer, so the button below hears nothing
    // either.
    group.interactable = false;
    Click({50, 50});
    EXPECT_EQ(Seen(), "");
    // Now the group is no obstacle at all, and the same click goes through to the button below.
    group.blocksPointer = false;
    Click({50, 50});
    EXPECT_EQ(Seen(), "below down, below up, below click, ");
}

TEST_F(CanvasTest, AHidingViewTakesNoSecondClickAndFadesInRealTime) {
    // Stops the game's time, so a fade that depended on it would never end.
    Time().scale = 0;
    Node& dialog = AddPanel(root, {0, 0, 100, 100});
    View& view = dialog.Add<View>();
    int bookings = 0;
    AddButton(dialog, {0, 0, 100, 100}, "a").Clicked.Subscribe(&view, [&] {
        ++bookings;
        view.Hide();
    });
    // The view starts out hidden, so this click books nothing.
    Click({50, 50});
    view.InstantShow();
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        // This pointer is pushed without a frame and the second one follows through Send, so two
        // fingers press and then release in the same frames. Only the first release may book,
        // since it starts the hiding.
        Input().Push(PointerInput{1, phase, {50, 50}});
        Send(phase, {50, 50}, 2);
    }
    Click({50, 50});
    EXPECT_EQ(bookings, 1);
    EXPECT_EQ(view.State(), ViewState::Hiding);
    RunSeconds(view.seconds);
    EXPECT_EQ(view.State(), ViewState::Hidden);
    // Hiding works through the view's state and does not deactivate the node.
    EXPECT_TRUE(dialog.IsActiveInHierarchy());
}

TEST_F(CanvasTest, AHandlerMayDestroyItsOwnButton) {
    Button& button = AddButton(root, {0, 0, 100, 100}, "a");
    // The node is gone when the press returns, so the event system must not touch the button
    // again. The release that follows finds nothing and adds nothing to the log.
    button.Pressed.Subscribe(&button, [&] { button.GetNode().DestroyNow(); });
    Click({50, 50});
    EXPECT_EQ(Seen(), "a down, ");
}

TEST_F(CanvasTest, RectanglesFollowTheScreenAndKeepWhatATweenMoved) {
    RectTransform& bar = AddRect(root, "Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // Stretched across the top, the bar is 40 narrower than the canvas: 1280 less 40 is 1240,
    // starting at 20. Its pivot is at its upper edge, so 100 of height reach from 720 down to 620.
    bar.SetSizeDelta({-40, 100});
    EXPECT_EQ(bar.ScreenRect(), (Rect{20, 620, 1240, 100}));

    // Moves the node itself, past the anchored position, as a tween does. The 10 units must
    // survive the new layout.
    bar.GetNode().SetLocalPosition(bar.GetNode().LocalPosition() - Vec3(0, 10, 0));
    // Twice the height makes each unit 2 pixels, and the canvas becomes 1600 units wide. The bar
    // is then 1560 units or 3120 pixels wide, and its upper edge at 710 units is at 1420, so its
    // lower edge is at 1220.
    App().screen = {3200, 1440};
    RunFrames();
    EXPECT_EQ(bar.ScreenRect(), (Rect{40, 1220, 3120, 200}));
    EXPECT_EQ(bar.ScreenToLocal({1600, 1220}), Vec2(0, -100));

    Node& hand = AddPanel(root, {0, 0, 10, 10});
    // A new parent must not move the panel on the screen; its 10 units are 20 pixels at this
    // scale.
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
    // A width of 0 shares out the room there is: 320 less twice 10 of padding is 300, so 100 for
    // each of the three columns.
    cells.cellSize = {0, 50};
    cells.fitContent = true;
    // The second cell is inactive and takes no place, so the last one is the fourth and begins the
    // second row, from 660 down to 610.
    for (int i = 0; i < 5; ++i) AddPanel(grid, {}).SetActive(i != 1);
    Node& rest = AddPanel(column, {});
    // The flexible panel gets what is left: the grid ends at 610, the spacing takes it to 605, and
    // the padding stops it at 10, which leaves 595.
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

    // The content reaches down here, but the window ends at 300, so the clipped button must not
    // hear the click.
    Click({50, 250});
    Send(PointerPhase::Down, {50, 400});
    Send(PointerPhase::Move, {50, 450});
    // The pointer rests before it lets go, so the list stays where it was dragged. The press
    // became a drag, so the button is released without a click.
    RunSeconds(0.2);
    Send(PointerPhase::Up, {50, 450});
    RunSeconds(0.2);
    EXPECT_EQ(Seen(), "a down, a up, ");
    EXPECT_EQ(list.Offset(), 50);

    // Far more than there is to scroll: 600 of content in a window of 200 stops at an offset of
    // 400.
    Input().Push(WheelInput{-10});
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 400);
    // The second button takes up 200 to 400 of the content, so the list has to go back for it. It
    // then reaches the top of the window, where the click lands.
    list.Reveal(RectOf(*content.Children()[1]));
    Click({50, 490});
    EXPECT_EQ(Seen(), "b down, b up, b click, ");
}

TEST_F(CanvasTest, ASignPaintsInItsOwnSpaceAndNothingOfAHiddenView) {
    Node& sign = CreateNode("Sign");
    sign.SetPosition({500, 500, 500});
    Canvas& canvas = sign.Add<Canvas>(Canvas::InWorld{{200, 100}});
    // A new view is hidden until it is shown, so this panel must leave no vertices behind.
    AddPanel(sign, {0, 0, 200, 100}).Add<View>();
    Image& bar = *AddPanel(sign, {0, 0, 200, 100}).Get<Image>();
    bar.fill = Fill::Horizontal;
    bar.SetFillAmount(0.25f);

    DrawList list;
    canvas.Draw(list);
    // One batch holds the four corners of the bar. A quarter of 200 is 50, counted from the left
    // edge at -100, and the sign's place in the world does not enter into it.
    ASSERT_EQ(list.Batches().size(), 1u);
    std::vector<Vec2> corners;
    for (const FlatVertex& vertex : list.Batches()[0].vertices) corners.emplace_back(vertex.position);
    EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2(-100, -50), Vec2(-100, 50), Vec2(-50, 50),
                                                       Vec2(-50, -50)));
}

TEST_F(CanvasTest, ASliderFollowsThePointerAndTellsOfChangesOnly) {
    // The slider lies between 100 and 300, so the pointer at 200 is half-way through the range
    // from 1 to 3 and gives 2.
    Slider& slider = AddPanel(root, {100, 0, 200, 50}).Add<Slider>();
    slider.SetRange(1, 3);
    std::vector<float> values;
    slider.Changed.Subscribe(&slider, [&](float value) { values.push_back(value); });
    Send(PointerPhase::Down, {200, 25});
    // Once held, the slider follows the pointer beyond its own area and stops at its upper end.
    // The release further out changes nothing and is not reported.
    Send(PointerPhase::Move, {900, 400});
    Send(PointerPhase::Up, {950, 400});
    // Values are limited to the range, so this arrives as 1. The change after it is silent and
    // leaves no entry.
    slider.SetValue(-4);
    slider.SetValue(2, Notify::No);
    EXPECT_EQ(values, (std::vector<float>{2, 3, 1}));
}

TEST_F(CanvasTest, AToggleGroupKeepsExactlyOneOn) {
    // The template's function fills the list of toggles while the group is being built, before it
    // is used.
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
    // The first click selects the second toggle. The second click on it must neither switch it off
    // nor be reported again.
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
                             // Each tab brings a page of its own, and both are in place before the
                             // group is used.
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
    // Changing the tab from code switches the pages but leaves no entry in the log, so the one
    // click remains the only one.
    group->ForceTab(0);
    EXPECT_FALSE(group->tabs[1]->page->IsShowingOrVisible());
    EXPECT_EQ(Seen(), "click");
}

TEST_F(CanvasTest, ATextFieldEditsWholeCharactersAndHoldsTheKeyboardWhileFocused) {
    TextField& field = AddPanel(root, {0, 0, 200, 50}).Add<TextField>();
    field.maxLength = 5;
    Click({50, 25});
    EXPECT_TRUE(Input().IsKeyboardCaptured());
    // The limit of 5 drops the exclamation mark. From in front of the final e, two backspaces take
    // out the two letters before it, leaving "Gre", and the typed text goes in between.
    const InputEvent strokes[] = {TextInput{"Größe!"}, KeyInput{Key::Left, true},
                                  KeyInput{Key::Backspace, true}, KeyInput{Key::Backspace, true},
                                  TextInput{"ün"}};
    for (const InputEvent& stroke : strokes) Input().Push(stroke);
    RunFrames();
    EXPECT_EQ(field.Text(), "Grüne");

    // Where the limit leaves room for half a flag, none of it goes in.
    field.SetText("Shop", Notify::No);
    // One place is left, and the flag consists of two code points, so it is refused as a whole.
    Input().Push(KeyInput{Key::End, true});
    Input().Push(TextInput{"🇩🇪"});
    RunFrames();
    EXPECT_EQ(field.Text(), "Shop");

    // The handler shortens the text while the field is still handling the key, so the caret must
    // not stay behind the new end. The first backspace leaves "S", the second nothing, and the
    // third has nothing to delete.
    field.Changed.Subscribe(&field, [&](const std::string& text) { field.SetText(text.substr(0, 1)); });
    for (int i = 0; i < 3; ++i) Input().Push(KeyInput{Key::Backspace, true});
    RunFrames();
    EXPECT_EQ(field.Text(), "");

    Click({500, 500});
    EXPECT_FALSE(Input().IsKeyboardCaptured());
}

TEST_F(CanvasTest, AFieldSelectsAndEditsWithTheKeysOfADesktop) {
    struct Case {
        std::string text;
        std::vector<InputEvent> strokes;
        std::string edited;
        // In bytes, not characters. "Größe, " has 7 characters but ends at 9, as two of its
        // letters take two bytes each.
        Ends selection;
    };
    // Each case starts with the whole text selected. That is why typing at once replaces it, why
    // Left goes to its start and Right to its end, and why a first Backspace clears it.
    const std::vector<Case> cases = {
        {"Sunny Stop", {Typed("Zed")}, "Zed", {3, 3}},
        {"Sunny Stop", {Press(Key::End), Do(EditCommand::SelectAll), Typed("Zed")}, "Zed", {3, 3}},
        {"Sunny Stop", {Press(Key::Left), Typed("A ")}, "A Sunny Stop", {2, 2}},
        {"Sunny Stop",
         {Press(Key::Right), Press(Key::Left, Shift), Press(Key::Home, Shift)},
         "Sunny Stop",
         {0, 10}},
        {"Sunny Stop",
         {Press(Key::End), Press(Key::Left, Shift), Press(Key::Left, Shift), Press(Key::Left, Shift),
          Press(Key::Left, Shift), Typed("Shop")},
         "Sunny Shop",
         {10, 10}},
        {"Sunny Stop",
         {Press(Key::Home), Press(Key::Right, Ctrl), Press(Key::Right, CtrlShift)},
         "Sunny Stop",
         {10, 5}},
        {"Sunny Stop",
         {Press(Key::End), Press(Key::Left, Ctrl), Press(Key::End, Shift), Press(Key::Delete)},
         "Sunny ",
         {6, 6}},
        {"Größe, Straße", {Press(Key::End), Press(Key::Backspace, Ctrl)}, "Größe, ", {9, 9}},
        {"Größe, Straße",
         {Press(Key::End), Press(Key::Backspace, Ctrl), Press(Key::Backspace, Ctrl)},
         "",
         {0, 0}},
        {"Größe, Straße",
         {Press(Key::Home), Press(Key::Right, Ctrl), Press(Key::Right, Ctrl)},
         "Größe, Straße",
         {16, 16}},
        {"Sunny Stop", {Press(Key::Home), Press(Key::Delete, Ctrl)}, " Stop", {0, 0}},
        {"Größe, Straße",
         {Press(Key::Home), Press(Key::Right, Ctrl), Press(Key::Delete, Ctrl)},
         "Größe",
         {7, 7}},
        {"Sunny Stop", {Press(Key::Backspace)}, "", {0, 0}},
        // A flag, a family joined by joiners, an accent and a conjunct go whole, one stroke each.
        {"Go 🇩🇪", {Press(Key::End), Press(Key::Backspace)}, "Go ", {3, 3}},
        {"👨‍👩‍👧 Shop", {Press(Key::Home), Press(Key::Delete)}, " Shop", {0, 0}},
        {"🇩🇪🇫🇷", {Press(Key::End), Press(Key::Left), Press(Key::Backspace)}, "🇫🇷", {0, 0}},
        {"A👨‍👩‍👧", {Press(Key::End), Press(Key::Left, Shift)}, "A👨‍👩‍👧", {1, 19}},
        {"Cafe\u0301s",
         {Press(Key::End), Press(Key::Left), Press(Key::Left), Press(Key::Backspace)},
         "Cae\u0301s",
         {2, 2}},
        {"नमस्ते", {Press(Key::End), Press(Key::Backspace)}, "नम", {6, 6}},
        {"क् क", {Press(Key::End), Press(Key::Backspace), Press(Key::Backspace)}, "क्", {6, 6}},
    };
    TextField& field = AddField("");
    for (const Case& test : cases) {
        field.SetText(test.text, Notify::No);
        // This also gives the field the keyboard, so no click is needed before the strokes.
        field.SelectAll();
        for (const InputEvent& stroke : test.strokes) Input().Push(stroke);
        RunFrames();
        EXPECT_EQ(field.Text(), test.edited) << test.edited;
        EXPECT_EQ(EndsOf(field.Selection()), test.selection) << test.edited;
    }
}

TEST_F(CanvasTest, CopyCutAndPasteUseTheClipboardAndKeepToTheLimit) {
    TextField& field = AddField("Sunny Stop");
    field.maxLength = 12;
    field.SelectAll();
    Strike({Do(EditCommand::Copy)});
    EXPECT_EQ(App().Clipboard(), "Sunny Stop");
    // Selects the last word backwards from the end, so cutting it keeps the space before it.
    Strike({Press(Key::End), Press(Key::Left, CtrlShift), Do(EditCommand::Cut)});
    EXPECT_EQ(field.Text(), "Sunny ");
    EXPECT_EQ(App().Clipboard(), "Stop");
    // The first paste gives 10 characters. The second fits only by two, and the third finds no
    // room.
    Strike({Do(EditCommand::Paste), Do(EditCommand::Paste), Do(EditCommand::Paste)});
    EXPECT_EQ(field.Text(), "Sunny StopSt");

    // With nothing selected, neither copying nor cutting may overwrite the clipboard.
    Strike({Press(Key::Home), Do(EditCommand::Copy), Do(EditCommand::Cut)});
    EXPECT_EQ(App().Clipboard(), "Stop");
    // A line break and a tab become spaces and the bell is dropped, and the limit of 12 then cuts
    // the rest.
    App().SetClipboard("Two\nlines\tand\a more");
    Strike({Do(EditCommand::SelectAll), Do(EditCommand::Paste)});
    EXPECT_EQ(field.Text(), "Two lines an");
    // Neither of the outer bytes is valid UTF-8, so each becomes a replacement character. Moving
    // left over the last one and deleting the bracket leaves the two side by side.
    App().SetClipboard("\xC3(\x80");
    Strike({Do(EditCommand::SelectAll), Do(EditCommand::Paste), Press(Key::Left), Press(Key::Backspace)});
    EXPECT_EQ(field.Text(), "\uFFFD\uFFFD");
}

TEST_F(CanvasTest, APressPutsTheCaretWhereItLandsAndADragADoubleClickOrAShiftClickSelects) {
    TextField& field = AddField("Sunny Stop");
    Click(CaretPoint(field, 3));
    EXPECT_TRUE(Input().IsKeyboardCaptured());
    EXPECT_EQ(EndsOf(field.Selection()), Ends(3, 3));

    Send(PointerPhase::Down, CaretPoint(field, 1));
    // The end where the drag began stays as the anchor and the caret follows the pointer.
    Send(PointerPhase::Move, CaretPoint(field, 5));
    Send(PointerPhase::Up, CaretPoint(field, 5));
    EXPECT_EQ(EndsOf(field.Selection()), Ends(5, 1));
    // With Shift held, the anchor stays at 1 and only the caret moves.
    Click(CaretPoint(field, 8), Shift);
    EXPECT_EQ(EndsOf(field.Selection()), Ends(8, 1));

    // Lets the last click grow old, so that the next two count as one double click and not as part
    // of a longer series.
    RunSeconds(1);
    Click(CaretPoint(field, 8));
    Click(CaretPoint(field, 8));
    // The double click at 8 falls inside "Stop" and takes the whole word, with the caret at its
    // end.
    EXPECT_EQ(EndsOf(field.Selection()), Ends(10, 6));
    DrawList list;
    root.Get<Canvas>()->Draw(list);
    std::vector<float> band;
    for (const FlatBatch& batch : list.Batches()) {
        for (const FlatVertex& vertex : batch.vertices) {
            // The highlight is recognised by its colour among the other vertices. Its outermost
            // points must meet the carets on either side of the word.
            if (vertex.color == field.label->highlightColor.Packed()) band.push_back(vertex.position.x);
        }
    }
    ASSERT_FALSE(band.empty());
    EXPECT_FLOAT_EQ(std::ranges::min(band), CaretPoint(field, 6).x);
    EXPECT_FLOAT_EQ(std::ranges::max(band), CaretPoint(field, 10).x);

    Click({900, 600});
    EXPECT_FALSE(Input().IsKeyboardCaptured());
    // Losing the keyboard also clears the highlight, leaving an empty range.
    EXPECT_EQ(field.label->highlight.begin, field.label->highlight.end);
}

TEST_F(CanvasTest, ASelectionAcrossDirectionsShadesOnlyTheSelectedGlyphs) {
    // "c ", then the first Hebrew letter, which stands at the far right of its word.
    TextField& field = AddField("abc שלום");
    // Gives the field the keyboard; Home then drops the selection.
    field.SelectAll();
    Strike({Press(Key::Home), Press(Key::Right), Press(Key::Right), Press(Key::Right, Shift),
            Press(Key::Right, Shift), Press(Key::Right, Shift)});
    // Two bytes for "c " and two for the Hebrew letter: from 2 to 6.
    ASSERT_EQ(EndsOf(field.Selection()), Ends(6, 2));

    DrawList list;
    root.Get<Canvas>()->Draw(list);
    std::vector<std::pair<float, float>> bands;
    for (const FlatBatch& batch : list.Batches()) {
        for (auto quad = batch.vertices.begin(); quad + 4 <= batch.vertices.end(); quad += 4) {
            // The four vertices of a quad share a colour, so the first one tells whether it
            // belongs to the highlight.
            if (quad->color != field.label->highlightColor.Packed()) continue;
            const auto [left, right] = std::ranges::minmax_element(
                quad, quad + 4, {}, [](const FlatVertex& vertex) { return vertex.position.x; });
            bands.emplace_back(left->position.x, right->position.x);
        }
    }
    // The order in which the bands are drawn does not matter; from here on they run from left to
    // right.
    std::ranges::sort(bands);
    // The caret after the space stands left of the Hebrew word, the one after shin left of shin.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_FLOAT_EQ(bands[0].first, CaretPoint(field, 2).x);
    EXPECT_FLOAT_EQ(bands[0].second, CaretPoint(field, 4).x);
    EXPECT_FLOAT_EQ(bands[1].first, CaretPoint(field, 6).x);
    EXPECT_GT(bands[1].second, bands[1].first);
}

TEST_F(CanvasTest, AClickBeyondAnEndOfALinePutsTheCaretAtThatEndAsTheLineReads) {
    // A line reads the way its first letter does, so its start is on the right when that is Hebrew.
    struct Case {
        std::string_view text;
        float side;  ///< -1 for a click left of the text, 1 for one right of it.
        std::string_view typed;
    };
    const Case cases[] = {
        {"abc שלום", 1, "abc שלוםX"},       {"abc שלום", -1, "Xabc שלום"},
        {"abc 12 שלום", 1, "abc 12 שלוםX"}, {"שלום abc", 1, "Xשלום abc"},
        {"שלום abc", -1, "שלום abcX"},      {"שלום 123", 1, "Xשלום 123"},
        {"שלום 123", -1, "שלום 123X"},      {"123 שלום", 1, "X123 שלום"},
        {"123 שלום", -1, "123 שלוםX"},      {"abc", 1, "abcX"},
    };
    TextField& field = AddField("");
    // Centred, the text leaves empty room on both sides to click into.
    field.label->style.horizontal = Align::Center;
    for (const Case& test : cases) {
        field.SetText(std::string(test.text), Notify::No);
        // Keeps the clicks of two cases from being taken for a double click.
        RunSeconds(1);
        const Rect line = RectOf(field.label->GetNode()).ScreenRect();
        // Five units inside the end of the label. At a width of 400, that is 5 or 395.
        Click({line.Center().x + test.side * (line.width / 2 - 5), line.Center().y});
        const float caret = CaretPoint(field, field.Selection().caret).x;
        // No other place for the caret may lie further out on the clicked side. The factor turns
        // the comparison round for the left.
        for (const std::size_t place : base::CharacterBoundaries(test.text))
            EXPECT_GE(test.side * (caret - CaretPoint(field, place).x), 0) << test.text << " at " << place;
        // The typed letter shows which place in the text the caret stands for, which its position
        // on the screen alone does not tell where directions meet.
        Strike({Typed("X")});
        EXPECT_EQ(field.Text(), test.typed) << "a click on the " << (test.side < 0 ? "left" : "right");
    }
}

TEST_F(CanvasTest, EnterClicksTheMainActionButNotTheOneThatItsClickBringsOnShow) {
    Button& first = AddButton(root, {0, 600, 100, 100}, "first");
    first.GetNode().Add<EnterClicks>();
    Node& next = AddPanel(root, {0, 400, 400, 100});
    View& page = next.Add<View>();
    page.InstantHide();
    AddButton(next, {0, 0, 100, 100}, "next").GetNode().Add<EnterClicks>();
    TextField& field = AddField("Sunny Stop");
    // As one dialog gives way to the next.
    first.Clicked.Subscribe(&first, [&] {
        first.GetNode().SetActive(false);
        page.Show();
        field.SelectAll();
    });
    // Lets the widgets settle before the first key arrives.
    RunFrames();

    // Enter raises only the click, so the log has no press and no release.
    Strike({Press(Key::Enter)});
    EXPECT_EQ(Seen(), "first click, ");
    EXPECT_TRUE(field.IsFocused());
    // The handler selected the old name, so typing replaces it. The same frame's Enter then leaves
    // the field and clicks the button that is now on show.
    Strike({Typed("Pit Stop"), Press(Key::Enter)});
    EXPECT_EQ(field.Text(), "Pit Stop");
    EXPECT_EQ(Seen(), "next click, ");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(CanvasTest, ADropdownOpensItsChoicesBelowItself) {
    Dropdown& dropdown = AddPanel(root, {0, 500, 200, 50}).Add<Dropdown>();
    dropdown.caption = dropdown.GetNode().Add<Label>();
    dropdown.SetOptions({"walk", "run"});
    // Opens the list, whose entries are as high as the dropdown: "walk" from 500 down to 450 and
    // "run" from 450 to 400, where the second click lands.
    Click({50, 525});
    Click({50, 425});
    EXPECT_EQ(dropdown.caption->Text(), "run");
    // Choosing closes the list, so nothing is left to catch the pointer there.
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverInterface({50, 425}));
}

}  // namespace
}  // namespace engine

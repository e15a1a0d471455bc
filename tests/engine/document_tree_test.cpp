/*
 * Exercises the element tree: how elements are added, moved and found, how widgets report changes,
 * and how timers and text editing run in a live Document. The first four tests work on the bare
 * root held by the fixture and call widget methods directly. The last two add a Document to a
 * node, let its layout callback fill the tree, and advance frames so that timers and queued input
 * take effect.
 */
#include "base/error.h"
#include "engine/document/document.h"
#include "engine/document/widgets.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace engine::document {
namespace {

using namespace testing;

class DocumentTreeTest : public tests::EngineTest {
protected:
    ElementPtr root = std::make_shared<Element>("root");
};

TEST_F(DocumentTreeTest, AFoldoutsChildrenAreItsContentAndItsEventsItsOwn) {
    const auto foldout = root->AddNew<Foldout>("Page");
    std::vector<bool> changes;
    foldout->ValueChanged.Subscribe(nullptr, [&](bool open) { changes.push_back(open); });
    foldout->AddNew<Toggle>("inner")->Click();
    foldout->Header().Click();
    // The header's click has already opened the foldout, so setting true again reports nothing.
    // The inner toggle's click must not be reported either, which leaves a single true.
    foldout->SetValue(true);
    EXPECT_THAT(changes, ElementsAre(true));

    foldout->Clear();
    EXPECT_EQ(foldout->ChildCount(), 0);
    // The header is not among the counted children, so it outlives Clear, yet a search from the
    // root still reaches it.
    EXPECT_EQ(root->Find<Toggle>().get(), &foldout->Header());
}

TEST_F(DocumentTreeTest, AddingMovesAnElementAndQueriesIncludeTheStart) {
    const auto box = root->AddNew("box");
    const auto label = root->AddNew<Label>("text");
    box->AddNew<Button>("not a label");
    // The label was a child of the root until here; inserting it into the box takes it out of
    // there, so the root's count falls from two to one.
    box->Insert(0, label);
    label->AddClass("dim");
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Find("root"), root);
    EXPECT_THAT(root->FindAll<Label>(), ElementsAre(label));
    EXPECT_EQ(root->Find({}, "dim"), label);
    // The label sits in the box and the box in the root, so this would close a cycle.
    EXPECT_THROW(label->Add(root), base::ArgumentException);
}

TEST_F(DocumentTreeTest, AHandlerMayDropTheTreeOrThrow) {
    // The test keeps only a plain reference to the button, so once this handler resets root
    // nothing here owns the tree. The click itself has to keep the button alive while its handlers
    // run, since the other one reads its text.
    Button& button = *root->AddNew<Button>("Close", [this] { root.reset(); });
    button.Clicked.Subscribe(nullptr, [&] { throw base::Error(button.Text()); });
    // A disabled ancestor must swallow the next click; otherwise root would already be null when
    // it is enabled again.
    root->SetEnabled(false);
    button.Click();
    root->SetEnabled(true);
    button.Click();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Close")));
}

TEST_F(DocumentTreeTest, ASliderStaysInItsRange) {
    const auto slider = root->AddNew<Slider>("Scale", 0.5f, 2.f);
    std::vector<float> changes;
    slider->ValueChanged.Subscribe(nullptr, [&](float value) { changes.push_back(value); });
    // Both 4 and 3 are held to the upper end, 2, so the second call changes nothing and stays
    // silent. Narrowing the range then pulls 2 down to 1, the one change reported.
    slider->SetValueWithoutNotify(4);
    slider->SetValue(3);
    slider->SetRange(0, 1);
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(DocumentTreeTest, ScheduledWorkRunsOnlyInAnEnabledDocument) {
    int ticks = 0;
    auto& document = CreateNode("document").Add<Document>(Layout{[&](Element& top) {
        top.AddNew()->ScheduleEvery([&] { ++ticks; }, 400);
    }});
    RunSeconds(1);
    EXPECT_EQ(ticks, 3);

    // Holding the old root keeps its address from being used again, so the comparison after
    // enabling really tells two elements apart.
    const ElementPtr first = document.Root();
    document.SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(ticks, 3);
    document.SetEnabled(true);
    EXPECT_NE(document.Root(), first);
}

TEST_F(DocumentTreeTest, AFieldPutsTheCaretWhereItIsPressedAndSelectsByDragDoubleClickOrShiftClick) {
    std::shared_ptr<TextField> field;
    auto& document = CreateNode("document").Add<Document>(Layout{[&](Element& top) {
        field = top.AddNew<TextField>("Name");
        field->SetValueWithoutNotify("one two");
    }});
    RunFrames();
    const Rect box = field->Find<Caption>()->computed.bounds;
    // Both points lie one unit inside the caption's sides at mid height, so a press lands before
    // the first character or behind the last.
    const Vec2 start = document.PanelToScreen({box.x + 1, box.Center().y});
    const Vec2 end = document.PanelToScreen({box.Max().x - 1, box.Center().y});
    const auto send = [&](PointerPhase phase, Vec2 point, Modifiers held = {}) {
        engine::Input().Push(PointerInput{0, phase, point, held});
        RunFrames();
    };
    const auto click = [&](Vec2 point, Modifiers held = {}) {
        send(PointerPhase::Down, point, held);
        send(PointerPhase::Up, point, held);
    };
    using Ends = std::pair<std::size_t, std::size_t>;
    const auto selected = [&] { return Ends(field->Selection()->caret, field->Selection()->anchor); };

    click(start);
    EXPECT_EQ(selected(), Ends(0, 0));
    // The step by a word selects "one" without the space behind it, so typing over it gives "three
    // two", nine characters long.
    engine::Input().Push(KeyInput{Key::Right, true, {.shift = true, .control = true}});
    engine::Input().Push(TextInput{"three"});
    RunFrames();
    EXPECT_EQ(field->Value(), "three two");
    // Shift+click keeps the other end where it was.
    click(start);
    click(end, {.shift = true});
    EXPECT_EQ(selected(), Ends(9, 0));

    // The pause keeps the next click from counting as the second of a double click. The two clicks
    // after it then select the last word, from 6 to 9.
    RunSeconds(1);
    click(end);
    click(end);
    EXPECT_EQ(selected(), Ends(9, 6));
    RunSeconds(1);
    send(PointerPhase::Down, start);
    send(PointerPhase::Move, end);
    send(PointerPhase::Up, end);
    EXPECT_EQ(selected(), Ends(9, 0));
    engine::Input().Push(EditInput{EditCommand::Cut});
    RunFrames();
    EXPECT_EQ(App().Clipboard(), "three two");
    EXPECT_EQ(field->Value(), "");
}

}  // namespace
}  // namespace engine::document

/*
 * Checks the widgets that a page's factory hands out: foldouts, sliders, toggles, value boxes,
 * logs, progress bars and confirmations. The fixture boots the framework and opens an empty page,
 * and the tests add widgets to that page and read back the resulting document tree. Stored
 * preferences, the clipboard and the frame time are set or read through the engine's own globals,
 * so a test sets them before the widget call that reads them. The last test covers lifetime: what
 * the overlay's hiding does to factories that are still held and to one that is not.
 */
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/overlay_widgets.h"
#include "pages_test.h"

namespace tests {
namespace {

namespace doc = engine::document;
using namespace Quorvel::VazezaDID;
using Foldouts::ElementFactory;
using testing::ElementsAre;

class Page final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Page"; }
    // Nothing is filled in, so a test meets only the widgets it adds itself.
    void FillContent(IElementFactory&) override {}
};

class FactoryTest : public PagesTest {
protected:
    FactoryTest() {
        Boot();
        factory = Open(page);
    }

    // Declared before factory, so the page is still alive when the fixture lets go of the factory
    // opened from it.
    Page page;
    std::shared_ptr<Foldouts::FoldoutFactory> factory;
};

TEST_F(FactoryTest, OnlyAFoldoutContentFoldsAndHasACaption) {
    // A plain element has nothing to fold and no caption, so the setters leave no trace and the
    // getters answer false and an empty text.
    IElementFactory& plain = factory->GetFactory(std::make_shared<doc::Element>());
    plain.SetIsExpanded(true);
    plain.SetText("ignored");
    EXPECT_FALSE(plain.IsExpanded());
    EXPECT_FALSE(plain.IsBranchExpanded());
    EXPECT_EQ(plain.Text(), "");

    IElementFactory& row = factory->GetRow("Row");
    EXPECT_FALSE(row.IsBranchExpanded());
    row.SetText("");
    EXPECT_EQ(row.Content()->Find<doc::Label>()->style.display, doc::Display::None);

    IElementFactory& inner = factory->AddSubFactory("Inner");
    inner.SetIsExpanded(true);
    EXPECT_TRUE(inner.IsBranchExpanded());
    // A branch counts as expanded only while the foldouts around it are open too, so folding the
    // page changes the answer for the inner factory.
    factory->SetIsExpanded(false);
    EXPECT_FALSE(inner.IsBranchExpanded());
    EXPECT_EQ(inner.Text(), "Inner");
}

TEST_F(FactoryTest, ASliderWidensItsRangeToHoldItsDefault) {
    const struct {
        // The range starts as 0 to 1 and moves only the end that the default passes: 3 raises the
        // top to 3, -2 lowers the bottom to -2, and 0.5 moves neither.
        float value, low, high;
    } cases[] = {{3, 0, 3}, {-2, -2, 1}, {0.5f, 0, 1}};
    for (const auto& c : cases) {
        const auto slider = factory->GetSlider("S", c.value, {});
        EXPECT_EQ(slider->LowValue(), c.low) << c.value;
        EXPECT_EQ(slider->HighValue(), c.high) << c.value;
        EXPECT_EQ(slider->Find<doc::Label>("", "sliderValueLabel")->Text(), base::ExactText(c.value));
    }
}

TEST_F(FactoryTest, PersistedWidgetsStartFromTheStoredValueAndStoreEachChange) {
    // The widgets below are given the bare keys "speed" and "sound"; the preference key is that
    // name behind a fixed prefix. Values are stored as text, a toggle's as "True" or "False".
    engine::Preferences().SetString("VazezaDidPrefs_speed", "5");
    engine::Preferences().SetString("VazezaDidPrefs_sound", "True");
    // Each callback records the stored text beside its argument, so the list shows whether storing
    // happened before or after the call.
    std::vector<std::string> calls;
    const auto slider = factory->GetSlider("Speed", "speed", 0.5f, [&](float value) {
        calls.push_back("slider " + engine::Preferences().GetString("VazezaDidPrefs_speed") + " " +
                        base::ExactText(value));
    });
    const auto toggle = factory->GetToggle(
        "Sound", "sound",
        [&](bool value) {
            calls.push_back("toggle " + engine::Preferences().GetString("VazezaDidPrefs_sound") + " " +
                            base::Format("{0}", value));
        },
        false);

    EXPECT_EQ(slider->Value(), 5);
    // The stored 5 stretches the range just as a default would, although the default passed here
    // is 0.5.
    EXPECT_EQ(slider->HighValue(), 5);
    EXPECT_TRUE(toggle->Value());
    slider->SetValue(2);
    toggle->Click();
    // The slider stores before it tells; the toggle tells before it stores.
    EXPECT_THAT(calls, ElementsAre("slider 2 2", "toggle True False"));
    EXPECT_EQ(engine::Preferences().GetString("VazezaDidPrefs_sound"), "False");
}

TEST_F(FactoryTest, AnUnreadableStoredValueGivesTheDefault) {
    engine::Preferences().SetString("VazezaDidPrefs_speed", "abc");
    EXPECT_EQ(factory->GetSlider("Speed", "speed", 0.5f, {})->Value(), 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("VazezaDidPrefs_speed=abc")));
}

TEST_F(FactoryTest, AValueBoxCopiesItsValueButAMissingOneHasNothingToCopy) {
    const auto missing = factory->GetValueLabel("Name", std::nullopt, true);
    EXPECT_THAT(Labels(*missing), ElementsAre("Name", "no value"));
    EXPECT_EQ(missing->Find<doc::Button>(), nullptr);

    const auto present = factory->GetCopiableValue("Name", "abc");
    Click(*present, "Copy");
    EXPECT_EQ(engine::App().Clipboard(), "abc");
}

TEST_F(FactoryTest, ALogKeepsItsNewestLinesAndCountsTheRest) {
    const auto log = factory->AddLogFoldout("");
    log->LogTimes = false;
    for (int line = 1; line <= 11; ++line) log->Log(std::to_string(line));

    doc::Foldout& panel = log->Foldout();
    EXPECT_EQ(panel.Text(), "Logs (11)");
    EXPECT_THAT(Labels(*panel.Children()[0]), ElementsAre("<color=#888888>1 lines removed</color>"));
    EXPECT_EQ(panel.ChildCount(), 11);
    EXPECT_EQ(Labels(*panel.Children()[1]).front(), "2");

    log->LogIncoming("abc");
    log->LogSent("abc");
    EXPECT_THAT(Labels(*panel.Children().back()), ElementsAre("→ abc"));
    EXPECT_THAT(Labels(*panel.Children()[panel.ChildCount() - 2]), ElementsAre("← abc"));

    panel.SetValue(true);
    Click(panel, "Clear");
    EXPECT_EQ(panel.Text(), "Logs (0)");
    EXPECT_EQ(panel.ChildCount(), 0);
    EXPECT_TRUE(panel.Value()) << "The Clear button does not fold the panel";
}

TEST_F(FactoryTest, ALogFlashesOnlyWhileThePageAroundItIsOpen) {
    const auto log = factory->AddLogFoldout("Net");
    doc::Foldout& panel = log->Foldout();
    log->Log("one");
    engine::Time().unscaledDelta = 0.1f;
    // The first run after a new line brings the panel to full opacity and the next one begins the
    // fade: with a frame of 0.1 seconds, one step goes from 1 to 0.94.
    panel.RunSchedules();
    EXPECT_FLOAT_EQ(*panel.style.opacity, 1);
    panel.RunSchedules();
    EXPECT_FLOAT_EQ(*panel.style.opacity, 0.94f);

    // With the page folded, a new line neither restarts the flash nor moves the fade on, so the
    // opacity stays where the last step left it.
    factory->SetIsExpanded(false);
    log->Log("two");
    panel.RunSchedules();
    EXPECT_FLOAT_EQ(*panel.style.opacity, 0.94f);
}

TEST_F(FactoryTest, AProgressBarKeepsItsValueInRangeAndFillsFromEitherSide) {
    const auto bar = factory->GetProgressBar("Load");
    // The fill is reached by position, as the first child of the bar's second label, so a change
    // to the bar's layout has to be followed here.
    auto& fill = *bar->GetVisualElement()->FindAll<doc::Label>()[1]->Children()[0];
    bar->SetNormalizedValue(0.3f);
    bar->SetRightToLeft(true);
    // From right to left the width is what remains of the bar: 0.3 gives 100 - 30 = 70.
    EXPECT_FLOAT_EQ(fill.style.width->value, 70);
    EXPECT_FALSE(fill.style.offset.left.has_value());
    bar->SetPercent(250);
    EXPECT_EQ(bar->NormalizedValue(), 1);
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. A negative value is
    // held at 0.
    const std::pair<float, int> rounding[] = {{0.125f, 12}, {0.375f, 38}, {-1, 0}};
    for (const auto& [value, percent] : rounding) {
        bar->SetNormalizedValue(value);
        EXPECT_EQ(bar->Percent(), percent) << value;
    }
    bar->SetIsWarning(true);
    EXPECT_EQ(fill.style.backgroundColor, Elements::ProgressBar::fillColorWarning);
}

TEST_F(FactoryTest, OnAndOffShowTheirStateAfterTheirAction) {
    std::vector<std::string> runs;
    const auto row =
        factory->AddOnOffToggle("Sound", true, [&] { runs.push_back("on"); }, [&] { runs.push_back("off"); });
    EXPECT_EQ(Labels(*row).front(), "Sound : True");
    // Building the row shows the given state without running either action.
    EXPECT_TRUE(runs.empty());
    Click(*row, "Off");
    EXPECT_EQ(Labels(*row).front(), "Sound : False");
    EXPECT_FLOAT_EQ(*row->FindAll<doc::Button>()[0]->style.opacity, 0.4f);
    EXPECT_THAT(runs, ElementsAre("off"));
}

TEST_F(FactoryTest, AConfirmationRunsOnlyOnConfirmAndCancelFoldsIt) {
    int confirmed = 0;
    const auto confirmation = factory->AddConfirmation("Wipe", [&] { ++confirmed; });
    confirmation->SetValue(true);
    Click(*confirmation, "Cancel");
    EXPECT_FALSE(confirmation->Value());
    confirmation->SetValue(true);
    Click(*confirmation, "Confirm");
    // Confirm leaves the foldout open, and the count of 1 shows that the earlier Cancel ran
    // nothing.
    EXPECT_TRUE(confirmation->Value());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(FactoryTest, ResultsOfANestedFactoryReachThePage) {
    factory->AddSubFactory("Inner").LogResult("done");
    // The result is given to the inner factory, yet its label lands at the end of the page's
    // content and the log line carries the page's name.
    EXPECT_EQ(Labels(*factory->Content()).back(), "done");
    EXPECT_TRUE(WasLogged("[Page] done"));
}

TEST_F(FactoryTest, AFactoryDroppedWhileShownHearsTheNextHidingAndThenGoes) {
    // The overlay has to be visible first, because StatusLineOverlay::Hide returns without raising
    // its events when it is not.
    Overlay().Show();
    int destroyed = 0;
    std::weak_ptr<ElementFactory> dropped;
    {
        auto other = ElementFactory::Create("Other");
        other->Destroyed.Subscribe(nullptr, [&] { ++destroyed; });
        // Only a weak pointer leaves this block, so whatever keeps the factory alive until the
        // hiding is not the test.
        dropped = other;
    }
    factory->Destroyed.Subscribe(nullptr, [&] { ++destroyed; });
    Overlay().Hide();
    // One call comes from the dropped factory and one from the fixture's. The second hiding adds
    // just one more, since the dropped one is gone by then.
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(dropped.expired());

    Overlay().Show();
    Overlay().Hide();
    EXPECT_EQ(destroyed, 3) << "A factory that is still held hears every hiding";
}

}  // namespace
}  // namespace tests

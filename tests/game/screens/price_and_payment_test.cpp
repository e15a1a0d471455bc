/*
 * Tests the price editor and the payment terminal through their buttons and labels. `OpenEditor`
 * gives the first product fixed costs and limits, so the expected prices can be worked out by
 * hand, and `Choose` sets the slider from a price. The tests then confirm or close the editor and
 * check the stored price and the premium left. The terminal test types on the keypad and follows
 * the display text.
 */
#include "engine/tween/tween.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/message_screen.h"
#include "game/screens/screen_support.h"
#include "game/screens/screens_test.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/screens/trade/terminal_screen.h"

namespace tests {
namespace {

using namespace game;

class PriceEditorTest : public ScreensTest {
protected:
    static EditPriceScreen& Editor() { return *Ui().PriceScreen; }

    /// A product that costs 1 and that the market sells for 2, priced in steps of 5 cents up to 3.
    ProductData& OpenEditor() {
        ProductData& product = content::TheCatalogue().products.front();
        product.unitPrice = 1;
        product.marketPrice = 2;
        product.premiumPriceFactor = 1.01f;
        // The highest price is 2 x 1.5 = 3. The premium factor puts its limit at 2 x 1.01 = 2.02,
        // between 2.00, which is free, and 2.10, which costs premium.
        product.maxPriceFactor = 1.5f;
        Editor().roundingThresholds = {{1, 0.01f}, {2.5f, 0.05f}, {10, 0.5f}};
        Game().ShowPriceChangeLabel(&product);
        return product;
    }

    // Goes through the slider's own conversion and skips the dragging, so a price beyond the
    // range, such as 9, can be asked for too.
    static void Choose(float price) { Editor().UpdateSlider(Editor().ConvertPriceToSliderValue(price)); }
};

TEST_F(PriceEditorTest, RoundsDownToTheStepAndAsksPremiumAboveTheMarket) {
    Start();
    OpenEditor();
    const struct {
        float chosen;
        const char* price;
        const char* profit;
        int premium;
    } cases[] = {{1.2349f, "$1.20", "$0.20", 0},
                 {2, "$2.00", "$1.00", 0},
                 {2.1f, "$2.10", "$1.10", 1},
                 {2.6f, "$2.60", "$1.60", 2},
                 {9, "$3.00", "$2.00", 2}};
    for (const auto& each : cases) {
        Choose(each.chosen);
        EXPECT_EQ(Editor().Price->Text(), each.price);
        EXPECT_EQ(Editor().Profit->Text(), each.profit);
        EXPECT_EQ(Editor().PremiumPrice->Text(), PremiumText(each.premium)) << each.price;
    }
}

TEST_F(PriceEditorTest, ChargesPremiumOnceAndNotAgainForTheSamePrice) {
    SetSaved(keys::Premium, 3);
    Start();
    ProductData& product = OpenEditor();
    Choose(2.55f);
    // Two steps up and one down: 2.55, 2.65, 2.60. Here both clicks are meant to count, unlike
    // those on the confirm button.
    DoubleClick(Widget("PlusButton"));
    Player().Click("MinusButton");
    DoubleClick(Widget("ConfirmPriceButton"));
    EXPECT_EQ(product.MyStorePrice(), 2.6f);
    // A price of 2.60 costs 2 premium, so 3 becomes 1.
    EXPECT_EQ(Save().GetPremium(), 1);
    EXPECT_FALSE(InteractionSystem::Instance()->IsInputLocked());

    OpenEditor();
    // Only 1 premium is left, less than the 2 this price cost before. Confirming the unchanged
    // price must still work and take nothing.
    Player().Click("ConfirmPriceButton");
    EXPECT_EQ(product.MyStorePrice(), 2.6f);
    EXPECT_EQ(Save().GetPremium(), 1);
}

TEST_F(PriceEditorTest, StoresNothingWithoutThePremiumOrWhenClosed) {
    SetSaved(keys::Premium, 0);
    Start();
    ProductData& product = OpenEditor();
    Choose(3);
    Player().Click("ConfirmPriceButton");
    // A refused purchase leaves the editor open, so the player can pick another price.
    EXPECT_TRUE(Editor().IsVisible());
    EXPECT_THAT(Ui().BottomMessageScreen->ActionName->Text(), testing::StartsWith("You don't have enough"));

    Player().Click("CloseButton");
    EXPECT_FALSE(Editor().IsVisible());
    // Zero is what the save returns for a product without a stored price.
    EXPECT_EQ(Save().GetProductPrice(product.productId), 0);
    EXPECT_FALSE(engine::tween::IsTweening(Editor().MarketPrice->GetNode()));
}

using TerminalTest = ScreensTest;

TEST_F(TerminalTest, TakesSevenCharactersAndIgnoresWhatIsNoNumber) {
    Start();
    Ui().ShowTerminal();
    const engine::Label& display = *Ui().TerminalScreen->Payment;
    // Backspace on an empty display must do no harm.
    Player().Click("KeyBackspace");
    // Double clicks type 11..0099, eight characters, and the last 9 is dropped at the limit of
    // seven.
    for (const char* key : {"Key1", "KeyDot", "Key0", "Key9"}) DoubleClick(Widget(key));
    EXPECT_EQ(display.Text(), "11..009");
    Player().Click("ConfirmPaymentButton");
    EXPECT_TRUE(WasLogged("Invalid float format"));
    Player().Click("KeyBackspace");
    // The rejected text stays on the display, so one backspace removes just its last character.
    // Opening the terminal again clears it.
    EXPECT_EQ(display.Text(), "11..00");

    Ui().ShowTerminal();
    EXPECT_EQ(display.Text(), "");
}

}  // namespace
}  // namespace tests

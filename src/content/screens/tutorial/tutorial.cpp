/*
 * Lays out the whole tutorial as a list of objectives, each on its own node under the tutorial's,
 * and aims them at things in the station and at buttons of the screens. BuildTutorial makes the
 * manager, the arrow template and the hand, then lets a Script append the steps chapter by
 * chapter. Tap, Click, ClickAny and Perform are short forms for common kinds of step, and all of
 * them go through Lesson, which does the appending. The station and the screens have to be built
 * beforehand, because most targets are looked up right here.
 */
#include "content/screens/tutorial/tutorial.h"

#include <optional>

#include "content/catalogue/catalogue.h"
#include "content/kit/viewer_effects.h"
#include "content/models/signs.h"
#include "content/ui/kit.h"
#include "game/checkout/checkout.h"
#include "game/checkout/price_label.h"
#include "game/environment/environment.h"
#include "game/environment/fixtures.h"
#include "game/environment/object_spawner.h"
#include "game/environment/open_shop.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/gas_pump.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/store_view.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/tutorial/button_objectives.h"
#include "game/tutorial/progress_objectives.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/world_objectives.h"
#include "game/utility/followers.h"
#include "game/utility/motions.h"

namespace content {
namespace {

using namespace game;

/// Where the hand stands, seen from the middle of its button.
struct HandPose {
    // Positive x is to the right and positive y is up.
    Vec3 shift;
    Vec3 rotation;
};
// The finger of the picture points up by itself. From below it is only tilted by 20 degrees, while
// from above it is turned by 180 to point down at the button.
const HandPose FromBelow{{44, -58, 0}, {0, 0, 20}};
const HandPose FromAbove{{0, 78, 0}, {0, 0, 180}};
const HandPose WithinRow{{88, -22, 0}, {0, 0, 45}};

// The root follows the target and keeps its apparent size, while the child bobs and spins. With
// both on one node, the two movements would write to the same position.
void BuildBobbingArrow(Node& node) {
    node.Add<FollowingObject>();
    node.Add<SteadySize>(3.5f, 0.5f, 3.f);
    Node& model = node.AddChild("Model");
    BuildArrow(model);
    auto& bobbing = model.Add<MovingObject>();
    bobbing.maxMove = {0, 0.18f, 0};
    bobbing.moveTime = 0.5f;
    model.Add<RotatingObject>().rotateSpeed = {0, 90, 0};
}

// The tween moves the picture within the group, so the group itself can be placed at a button
// without disturbing the tapping. The hand starts hidden.
engine::RectTransform& AddHand(Node& canvas) {
    Node& hand = ui::AddGroup(canvas, "TutorialHand", ui::Size(104, 104));
    auto& tapping = ui::AddPicture(hand, {}, engine::EmojiSprite(U'\U0001F446')).GetNode().Add<MoveTween>();
    tapping.localMove = true;
    tapping.targetPosition = {0, -18, 0};
    tapping.duration = 0.45f;
    tapping.loop = true;
    hand.SetActive(false);
    return RectOf(hand);
}

/// Appends steps to the tutorial. A step's number names its text. The saved progress counts steps, so new
/// ones can only go at the end.
class Script {
public:
    // ShopScreen is dereferenced here, so it must be set in `screens` before a Script is made.
    Script(Node& station, MainUIManager& screens, TutorialManager& tutorial)
        : station(station), screens(screens), shop(*screens.ShopScreen), tutorial(tutorial) {}

    // Takes the player from an empty tank to the first sale: order fuel, wait for the delivery,
    // set the price, open the shop and serve one customer.
    void SellFirstFuel() {
        // The tip rests on the top of the tank's display, which faces the forecourt: in sight from the start,
        // and on the tank from up close.
        constexpr Vec3 OnTheTanksDisplay{0, 2.02f, -1.34f};
        Tap(1, First<FuelCistern>(station), OnTheTanksDisplay);
        ClickAny(2, shop.SuppliesStoreView->GetNode(), "BuyFuelButton", WithinRow);
        // The step keeps a pointer to the catalogue's own entry, which therefore has to stay in
        // place.
        Lesson<WaitForFuelCisternFillingEnd>(3).cisternFuelType = &TheCatalogue().fuels.front();
        Tap(4, First<PriceLabel>(First<GasPump>(station).GetNode()));
        Click(5, screens.PriceScreen->GetNode(), "ConfirmPriceButton", FromBelow);
        Tap(6, First<OpenShop>(station));
        Tap(7, First<Checkout>(station), Vec3(0, 1.3f, 0));
        Lesson<CheckoutObjective>(8).CheckoutsNumber = 1;
    }

    void OrderGoods() {
        Tap(9, First<Computer>(station));
        auto& tab = Lesson<PressTabObjective>(10);
        tab.TabsToCheck = {shop.GetNode().Find("ProductsTab")->Get<engine::Tab>()};
        Point(tab, FromBelow);
        ClickAny(11, shop.ProductStoreView->GetNode(), "AddToCartButton", FromAbove);
        Click(12, shop.GetNode(), "CartBuyButton", FromAbove);
    }

    void StockShelf() {
        // Steps 13 and 14 both look under the delivery area, so the environment's CardboxSpawner
        // must be set by now.
        Node& deliveryArea = First<Environment>(station).CardboxSpawner->GetNode();
        Lesson<HasObjectsOfType>(13).Parent = deliveryArea;
        Lesson<InteractableOfType>(14).Parent = deliveryArea;
        Perform(15, ActionType::OPEN, 1);
        // The numbers jump from 15 to 28 because they only choose the text. The order of the steps
        // is the order of the calls.
        Perform(28, ActionType::PLACE, 3);
        Click(29, screens.PriceScreen->GetNode(), "ConfirmPriceButton", FromBelow);
        Perform(30, ActionType::THROW, 1);
    }

    // These are longer-term goals, reached in the course of play, so none of them points at a
    // button or a thing.
    void Grow() {
        Goal<CheckoutObjective>(31).CheckoutsNumber = 20;
        Goal<BuyCleaningFluidsAndWaitForDeliveryObjective>(32);
        Goal<NewLicenseObjective>(33);
        Goal<NewFurnitureObjective>(34).AlloweFurnitures = {StorageType::Shelf, StorageType::Fridge};
        // A fuel licence brings a pump with it, which would pass for the upgrade.
        Goal<NewGasPumpUpgradeObjective>(35);
        Goal<NewFuelSupplyLicenseObjective>(36);
        Goal<NewSectionObjective>(37);
    }

private:
    // Finds inactive things too. There must be one under the given node, as the result is
    // dereferenced at once.
    template <class T>
    static T& First(const Node& under) {
        return *under.GetInChildren<T>(engine::Inactive::Include);
    }

    static void Point(ClickObjective& step, const HandPose& hand) {
        step.HandShift = hand.shift;
        step.HandRotation = hand.rotation;
    }

    // Number 4 gives a node named TUTORIAL_4 with the same key as its description. The step is in
    // the list before the caller fills in its fields, which works because the list refers to the
    // component instead of holding a copy.
    template <class Objective>
    Objective& Lesson(int number) {
        const std::string key = "TUTORIAL_" + std::to_string(number);
        auto& step = tutorial.GetNode().AddChild(key).Add<Objective>();
        step.description = key;
        tutorial.PlayerObjectives.emplace_back(step);
        return step;
    }

    template <class Objective>
    Objective& Goal(int number) {
        // A goal is appended like a lesson and differs only in this flag.
        Objective& step = Lesson<Objective>(number);
        step.TutorialObjective = false;
        return step;
    }

    /// Without an offset from the target's origin, the arrow hangs over its model.
    void Tap(int number, Interactable& target, std::optional<Vec3> arrowOffset = {}) {
        auto& step = Lesson<InteractObjective>(number);
        step.InteractObjects = {target};
        step.ForceUseTargetTransformPosition = arrowOffset.has_value();
        // With no offset given, the step keeps the value it was created with.
        step.ArrowPosDiff = arrowOffset.value_or(step.ArrowPosDiff);
    }

    void Click(int number, Node& screen, const char* buttonName, const HandPose& hand) {
        auto& step = Lesson<PressButtonObjective>(number);
        // The button is looked up now, so it has to exist already under exactly this name.
        // ClickAny stores the name instead and leaves the search for later.
        step.ButtonsToCheck = {screen.Find(buttonName)->Get<engine::Button>()};
        Point(step, hand);
    }

    /// For the buttons of rows, which do not exist until the shop has been filled.
    void ClickAny(int number, Node& list, const char* buttonName, const HandPose& hand) {
        auto& step = Lesson<PressNamedButtonsObjective>(number);
        step.parent = list;
        step.ButtonsName = buttonName;
        Point(step, hand);
    }

    void Perform(int number, ActionType action, int times) {
        auto& step = Lesson<ActioneDoneObjective>(number);
        step.ActionType = action;
        step.ActionsNumber = times;
    }

    Node& station;
    MainUIManager& screens;
    ShopScreen& shop;
    TutorialManager& tutorial;
};

}  // namespace

void BuildTutorial(Node& station, MainUIManager& screens) {
    auto& tutorial = station.AddChild("Tutorial").Add<TutorialManager>();
    tutorial.TutorialArrowTemplate = {"TutorialArrow", BuildBobbingArrow};
    tutorial.GuiHand = AddHand(screens.GetNode());

    // Saved progress counts positions in the list, so swapping these calls would make a save
    // resume at another step.
    Script script(station, screens, tutorial);
    script.SellFirstFuel();
    script.OrderGoods();
    script.StockShelf();
    script.Grow();
}

}  // namespace content

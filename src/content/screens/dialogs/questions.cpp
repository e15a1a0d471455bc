/*
 * Lays out two dialogs: the request for a rating and a question that callers fill in. AddRating
 * puts three panels in one body; the opening answer leads through ShowPanel to the improve panel
 * or the awesome one, whose buttons call the screen's methods. AddQuestion subscribes to no clicks
 * and instead stores both buttons, with their captions and images, in the dialog's fields.
 */
#include "content/screens/dialogs/dialog_buttons.h"
#include "content/screens/dialogs/dialog_layouts.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/dialogs/rate_my_app_screen.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

using namespace ui;
using game::RateMyAppScreen;

// Starts 18 below the picture, which ends at 4 + 128 = 132, and stops 20 above the foot, which is
// 96 high.
constexpr ui::Place RatingText{Wide(16), Tall(150, 116)};
constexpr ui::Place Decline{LeftHalf, DialogFoot};
constexpr ui::Place Agree{RightHalf, DialogFoot};

Node& AddRatingPanel(Node& body, std::string name, char32_t picture) {
    Node& panel = AddGroup(body, std::move(name));
    AddPicture(panel, {Middle(128), Top(4, 128)}, engine::EmojiSprite(picture));
    return panel;
}

void AddOpeningPanel(Node& body, RateMyAppScreen& screen) {
    Node& panel = AddRatingPanel(body, "AreYouHavingFun", U'\u26FD');
    screen.AreYouHavingFunScreen = panel;
    screen.RateUsMessage = AddText(panel, RatingText, type::Body.Centered());
    // It holds the name that the player typed.
    screen.RateUsMessage->style.rich = false;
    // The lambda looks the panel up at the click, not now: HelpUsImproveScreen is filled only once
    // AddImprovePanel has run.
    AddChoice(panel, "NotReallyButton", Decline,
              {.key = "RATE_NO", .icon = "thumb_down", .tone = tone::Neutral})
        .Subscribe(&screen, [&screen] { screen.ShowPanel(*screen.HelpUsImproveScreen); });
    AddChoice(panel, "HavingFunButton", Agree, {.key = "RATE_YES", .icon = "thumb_up"})
        .Subscribe(&screen, [&screen] { screen.ShowPanel(*screen.AwesomeScreen); });
}

// Reached from the opening panel's decline button; it offers no way back there.
void AddImprovePanel(Node& body, RateMyAppScreen& screen) {
    Node& panel = AddRatingPanel(body, "HelpUsImprove", U'\U0001F527');
    screen.HelpUsImproveScreen = panel;
    AddCaption(panel, RatingText, type::Body.Centered(), "RATE_IMPROVE_TEXT");
    AddChoice(panel, "NoFeedbackButton", Decline, {.key = "RATE_LATER", .tone = tone::Neutral})
        .Subscribe(&screen, &RateMyAppScreen::CloseWithCooldown);
    AddChoice(panel, "SupportButton", Agree, {.key = "RATE_SUPPORT", .icon = "mail"})
        .Subscribe(&screen, &RateMyAppScreen::HelpAndSupport);
}

void AddAwesomePanel(Node& body, RateMyAppScreen& screen) {
    Node& panel = AddRatingPanel(body, "Awesome", U'\U0001F31F');
    screen.AwesomeScreen = panel;
    AddCaption(panel, RatingText, type::Body.Centered(), "RATE_AWESOME_TEXT");
    AddChoice(panel, "RateLaterButton", Decline, {.key = "RATE_LATER", .tone = tone::Neutral})
        .Subscribe(&screen, &RateMyAppScreen::CloseWithCooldown);
    AddChoice(panel, "RateUsButton", Agree, {.key = "RATE_US", .icon = "star"})
        .Subscribe(&screen, &RateMyAppScreen::RateUs);
}

// Uses AddButton rather than AddChoice, so no click sound is subscribed here, and gives the button
// itself, which AddQuestion needs for its fields.
engine::Button& AddAnswer(Node& foot, std::string name, engine::Color tone) {
    return AddButton(foot, std::move(name), Width(388), {.tone = tone, .springs = true});
}

}  // namespace

void AddRating(Node& canvas, game::MainUIManager& screens) {
    const Dialog dialog = AddDialog(canvas, "Rating", 920, 600, "RATE_TITLE");
    auto& screen = dialog.screen.Add<RateMyAppScreen>();
    screens.RateMyAppScreen = screen;
    // The corner button calls Close, while the "later" buttons on the panels call
    // CloseWithCooldown.
    AddCloseButton(dialog.window).Clicked.Subscribe(&screen, &RateMyAppScreen::Close);
    AddOpeningPanel(dialog.body, screen);
    AddImprovePanel(dialog.body, screen);
    AddAwesomePanel(dialog.body, screen);
}

void AddQuestion(Node& canvas, game::MainUIManager& screens) {
    // No title key is given: the text is left to whoever uses titleLabel.
    const Dialog dialog = AddDialog(canvas, "Question", 880, 440);
    auto& screen = dialog.screen.Add<game::AcceptOrRejectGenericDialog>();
    screens.AcceptOrRejectDialog = screen;
    screen.titleLabel = dialog.title;
    // Leaves 128 at the bottom, 32 more than the foot takes.
    screen.messageLabel = AddText(dialog.body, {Wide(16), Tall(0, 128)}, type::Body.Centered());

    Node& foot = AddGroup(dialog.body, "Foot", {Wide(), DialogFoot});
    MakeRow(foot, Gap, engine::Align::Center);
    screen.rejectButton = AddAnswer(foot, "DeclineButton", tone::Neutral);
    // AddAnswer sets neither a key nor an icon. The caption and the image are looked up once here,
    // so that users of the dialog needn't search the button for them.
    screen.rejectButtonText = CaptionOf(*screen.rejectButton);
    screen.rejectButtonImage = screen.rejectButton->GetNode().Get<engine::Image>();
    screen.acceptButton = AddAnswer(foot, "AcceptButton", tone::Primary);
    screen.acceptButtonText = CaptionOf(*screen.acceptButton);
    screen.acceptButtonImage = screen.acceptButton->GetNode().Get<engine::Image>();
}

}  // namespace content

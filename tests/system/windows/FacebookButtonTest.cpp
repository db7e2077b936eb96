/*
 * Puts the account button's mediator on a small template of its own and feeds it account and
 * social events. The first test follows what the button shows as the reward and the login change.
 * The second runs a sign-in through four endings and checks the spinner and the lost-connection
 * notice after the button has gone.
 */
#include <gmock/gmock.h>
#include <functional>

#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/services/SocialService.hpp"
#include "system/windows/FacebookButton.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, TheAccountButtonOffersItsCoinsOnlyWhileThereAreAny) {
    PutTemplate("Test/AccountButton", R"({"Rect": {}, "FacebookButtonView": {"button": "Button", "coins": "Coins"},
        "children": [{"name": "Button", "include": "kit/Button"},
                     {"name": "Badge", "Rect": {}, "children": [{"name": "Coins", "Rect": {}, "Text": {}}]}]})");
    SceneObject& button = Template::Load("Test/AccountButton").Instantiate(&Node("ROOT"));
    const auto mediator = Require<IInjector>().Make<FacebookButtonMediator>();
    // The mediator gets its view before Mediate, which starts it on that view.
    mediator->SetTarget(button.GetComponent<FacebookButtonView>());
    mediator->Mediate();
    EXPECT_FALSE(button.FindDescendant("Badge")->ActiveSelf());

    account.reward = {{economy::GeneralItemId::Coin, 500}};
    // Changing the account alone is not announced; the mediator looks at the reward again when
    // this event comes.
    social.OnChange.Invoke();
    EXPECT_TRUE(button.FindDescendant("Badge")->ActiveSelf());
    EXPECT_EQ(button.FindDescendant("Coins")->RequireComponent<Text>().GetText(), "500");

    account.loggedIn = true;
    social.OnChange.Invoke();
    EXPECT_FALSE(button.FindDescendant("Button")->ActiveSelf()) << "a connected player needs no button";
    mediator->UnMediate();
}

TEST_F(SystemWindows, TheAccountButtonsSpinnerClosesAndSaysWhatFailedWhenTheSignInFailsOrNeverAnswers) {
    PutTemplate("Test/AccountButton", R"({"Rect": {}, "FacebookButtonView": {"button": "Button", "coins": "Coins"},
        "children": [{"name": "Button", "include": "kit/Button"},
                     {"name": "Badge", "Rect": {}, "children": [{"name": "Coins", "Rect": {}, "Text": {}}]}]})");
    struct Case {
        const char* name;
        bool online;
        // Runs once the mediator has been stopped and the button destroyed, so whatever closes the
        // spinner cannot rely on either.
        std::function<void(SystemWindows&)> after;
        bool reportsLostConnection;
    };
    const Case cases[] = {
        {"offline", false, [](SystemWindows&) {}, true},
        {"the overlay fails", true,
         [](SystemWindows& f) {
             // Here the overlay's own failure comes before the failed connection and a notice is
             // due; in the last case the connection fails first and the overlay then closes, which
             // counts as the player's choice.
             f.account.OverlayFailed.Invoke();
             f.account.OnFailToConnect.Invoke();
         },
         true},
        {"no answer", true, [](SystemWindows& f) { f.run.RunFor(SocialService::SignInWaitSeconds + 1); }, true},
        {"the player gives up", true,
         [](SystemWindows& f) {
             f.account.OnFailToConnect.Invoke();
             f.account.OverlayClosed.Invoke();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the tap, since the connection decides whether a spinner is expected
        // at all.
        network.online = c.online;
        SceneObject& button = Template::Load("Test/AccountButton").Instantiate(&Node("ROOT"));
        const auto mediator = Require<IInjector>().Make<FacebookButtonMediator>();
        mediator->SetTarget(button.GetComponent<FacebookButtonView>());
        mediator->Mediate();
        Tap("Button");
        if (c.online) EXPECT_TRUE(IsOpen(SPINNER));
        // The panel may go with its window before the account service answers.
        mediator->UnMediate();
        button.Destroy();
        c.after(*this);
        Settle();
        EXPECT_FALSE(IsOpen(SPINNER));
        // Three of the endings tell the player about the connection; giving up must end without a
        // dialog.
        EXPECT_EQ(IsOpen(CONFIRMATION), c.reportsLostConnection);
        // Clears the notice, which would otherwise still be open when the next case checks for it.
        Windows().CloseAll();
        Settle();
    }
}

}  // namespace
}  // namespace hv::system::test

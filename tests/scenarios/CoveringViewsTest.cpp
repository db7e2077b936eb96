/*
 * Opens the views that can cover the game, one after another in a single running game, presses the
 * back key on each and checks what the press did. A table drives the one test: a row opens its
 * view, gives a text that proves it is on screen, says whether the view outlives the key, and
 * checks what followed. Prompt callbacks write into an Answers made afresh for each row. The rows
 * share the game, so a row that closes must leave no window to the next, and the row that stays
 * open comes last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "contracts/economy/Routers.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// On the map at the fourteenth level, where the bank sells.
struct CoveringViews : GameOnTheMapAt {
    CoveringViews() : GameOnTheMapAt(14) {}
};

/// What a view that covers the game answered, when it has.
struct Answers {
    std::optional<DialogButton> dialog;
    // Two layers: the outer is empty until the keyboard answers, the inner is empty when that
    // answer is a cancel. Unanswered and cancelled thus stay distinct.
    std::optional<std::optional<std::string>> keyboard;
};

/// A view that covers the game: how it comes on screen, a text that shows it there, and what the back key does to it.
struct Cover {
    std::string name;
    std::function<void(Driver&, const DrivenGame&, Answers&)> show;
    std::string shownBy;
    // True also ends the test after this row, so rows placed below it would not run.
    bool staysOpen;
    std::function<void(Driver&, const Answers&)> afterBack;
};

/// Whether a text on screen holds this one.
bool Shows(Driver& driver, const std::string& text) {
    const Value nodes = driver.Do("nodes");
    // Matches any part of a node's text, case included, in a list of nodes fetched anew at each
    // call.
    return std::ranges::any_of(nodes["nodes"].Items(),
                               [&](const Value& node) { return TextOf(node).find(text) != std::string::npos; });
}

IPrompts& Prompts() { return *DeviceServices::Current().prompts; }

// Built before any test runs, so the rows hold only texts and functions; the driver and the game
// reach them as arguments.
const Cover Covers[] = {
    {.name = "the store's sheet over the bank",
     .show =
         [](Driver& driver, const DrivenGame& game, Answers&) {
             driver.Do("tap Coins - Panel");
             driver.Do("until window BANK");
             // Starts the purchase without a tap. The cast throws std::bad_cast if the object
             // behind the icon's router is not the bank's router too.
             dynamic_cast<economy::IBankRouter&>(game.Require<economy::IBankIconClickRouter>()).OnBuyClicked("bundle4");
             driver.Do("until window SPINNER");
             // The test looks for the sheet's text as soon as this returns, so the waiting has to
             // happen here.
             driver.Do("wait 0.5");
         },
     .shownBy = "No money is taken",
     .staysOpen = false,
     .afterBack =
         [](Driver& driver, const Answers&) {
             driver.Do("until window BANK_PURCHASE_COMPLETE");
             EXPECT_TRUE(IsOpen(driver, "BANK")) << "the bank under the sheet stays";
             EXPECT_TRUE(Shows(driver, "Oops!")) << "the purchase is cancelled";
             driver.Do("tap Continue");
             driver.Do("until idle");
         }},
    {.name = "a dialog of one button",
     .show =
         [](Driver&, const DrivenGame&, Answers& answers) {
             Prompts().ShowDialog({.title = "Link not opened", .body = "No browser here", .firstButton = "OK"},
                                  [&answers](DialogButton button) { answers.dialog = button; });
         },
     .shownBy = "Link not opened",
     .staysOpen = false,
     .afterBack =
         [](Driver&, const Answers& answers) {
             // An empty answer compares unequal too, so a dialog that closes without calling back
             // also fails.
             EXPECT_EQ(answers.dialog, DialogButton::First) << "closed as its only button closes it";
         }},
    {.name = "the device's keyboard",
     .show =
         [](Driver&, const DrivenGame&, Answers& answers) {
             Prompts().OpenKeyboard({.text = "Typed so far", .placeholder = "Name"}, {},
                                    [&answers](const std::optional<std::string>& text) { answers.keyboard = text; });
         },
     .shownBy = "Typed so far",
     .staysOpen = false,
     .afterBack =
         [](Driver&, const Answers& answers) {
             // Must hold before the next line reads through the optional; a failure leaves only
             // this function, not the test.
             ASSERT_TRUE(answers.keyboard) << "put away";
             EXPECT_FALSE(*answers.keyboard) << "as its Cancel does";
         }},
    {.name = "the account overlay",
     .show =
         [](Driver& driver, const DrivenGame&, Answers&) {
             driver.Do("open SETTINGS");
             driver.Do("wait 1");
             driver.Do("tap SettingsWindow/Frame/Content/Account");
             driver.Do("wait 2");
         },
     .shownBy = "Keep your progress safe",
     .staysOpen = false,
     .afterBack =
         [](Driver& driver, const Answers&) {
             EXPECT_TRUE(IsOpen(driver, "SETTINGS")) << "the settings under the overlay stay";
         }},
    {.name = "a dialog of two buttons, a question that only they answer",
     .show =
         [](Driver&, const DrivenGame&, Answers& answers) {
             Prompts().ShowDialog(
                 {.title = "Privacy", .body = "Agree?", .firstButton = "Agree", .secondButton = "More"},
                 [&answers](DialogButton button) { answers.dialog = button; });
         },
     .shownBy = "Privacy",
     .staysOpen = true,
     .afterBack = [](Driver&, const Answers& answers) { EXPECT_FALSE(answers.dialog) << "nothing agreed to"; }},
};

TEST_F(CoveringViews, TheBackKeyActsOnTheViewOnTopAndTheGameBehindItHearsNothing) {
    for (const Cover& cover : Covers) {
        SCOPED_TRACE(cover.name);
        Answers answers;
        cover.show(driver, game, answers);
        ASSERT_TRUE(Shows(driver, cover.shownBy)) << "the view is on screen";
        driver.Do("back");
        driver.Do("wait 1");
        EXPECT_EQ(Shows(driver, cover.shownBy), cover.staysOpen);
        // An uncovered map answers the key with this window, so its absence shows that the press
        // went no further.
        EXPECT_FALSE(IsOpen(driver, "QUIT")) << "no quit window behind the view";
        cover.afterBack(driver, answers);
        // The last of the table: it stays, and holds the key.
        if (cover.staysOpen) return;
        // Closed, the view no longer holds the key: the windows, then the map, hear it again.
        for (int presses = 0; presses < 4 && !IsOpen(driver, "QUIT"); ++presses) {
            // The loop checks before it presses: with the settings still open, one press goes to
            // them and a later one brings QUIT, where it stops, since one more would close QUIT
            // again.
            driver.Do("back");
            driver.Do("wait 1");
        }
        ASSERT_TRUE(IsOpen(driver, "QUIT"));
        driver.Do("back");
        driver.Do("until idle");
        // The next row needs the bare map, so a leftover window stops the whole test.
        ASSERT_TRUE(OpenWindows(driver).empty());
    }
}

}  // namespace
}  // namespace hv::drive

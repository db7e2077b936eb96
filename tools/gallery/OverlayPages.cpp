/*
 * Builds the gallery's pages of the account overlay. A table pairs each screen's name with a
 * function that opens its window and fills it with sample data, and each entry becomes one page
 * per orientation. Building the list starts no game; a page's function does so when it is called
 * with a driver. It then loads the canvas, the header where wanted and the screen, in that order,
 * and runs frames after the canvas and again at the end, because windows are handed over through
 * Done callbacks.
 */
#include "tools/gallery/OverlayPages.hpp"

#include <algorithm>
#include <functional>

#include "backoffice/account/Flows.hpp"
#include "backoffice/overlay/AuthPanel.hpp"
#include "backoffice/overlay/ui/LocalizationManager.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/WindowManager.hpp"
#include "platform/core/PerRun.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/language/Localization.hpp"
#include "ui/language/TextTable.hpp"

namespace hv::gallery {
namespace {

using namespace backoffice;

PerRun<CanvasManager> canvases;

constexpr Vec2i Portrait{540, 960};
constexpr Vec2i Landscape{960, 540};
constexpr const char* SampleEmail = "traveller@example.com";

// Callers pick these by position: the main screen lists 0 and 1 among the player's own apps and 2,
// the one flagged false, among the others. A change of order here changes what each list shows.
std::vector<UserApplicationData> SampleApps() {
    return {{1, "Halvane", "1", true, ""}, {2, "Harbour Lights", "1", true, ""}, {3, "Tiny Orchard", "1", false, ""}};
}

/// Opens the canvas, the header and one screen, and lets `fill` give the screen its sample data. The header's back
/// button takes taps only where the screen's state offers a way back.
template <class View>
void ShowScreen(drive::Driver& driver, const char* key, bool withHeader, std::function<void(View&)> fill,
                bool withBack = true) {
    // Held in a named object so that it lasts until this function returns, through both runs of
    // frames below.
    const drive::StartedGame game(driver);
    // The game hands its language over when it opens the overlay, as "zh_tw" for "zh-TW".
    std::string language = ui::Localization::LanguageToIso6391(ui::TextTable::Language());
    std::ranges::replace(language, '-', '_');
    // A false result means that the overlay did not take the language, and English stands in. This
    // is settled before the canvas or a window is loaded.
    if (!LocalizationManager::Instance().UpdateLanguage(language)) LocalizationManager::Instance().UpdateLanguage("en");
    IWindowManager& windows = canvases->GetCurrentWindowManager();
    windows.LoadCanvas()->Done(
        std::function<void(const Handle<CanvasWindow>&)>([](const Handle<CanvasWindow>& canvas) { canvas->Open(); }));
    // Gives the canvas time to arrive and open before windows are loaded.
    driver.Frames().RunFor(0.1);
    if (withHeader) {
        windows.LoadWindow<HeaderWindow>(ViewNames::HEADER)
            ->Done(std::function<void(const Handle<HeaderWindow>&)>([withBack](const Handle<HeaderWindow>& header) {
                // The header is touched only in here, once it has been handed over; withBack is
                // captured by value, so the callback does not depend on when it runs.
                header->Open();
                header->UpdateEmail(SampleEmail);
                withBack ? header->ShowBackButton() : header->HideBackButton();
            }));
    }
    // The callback owns fill from here on, so it may run after this statement has ended. The view
    // is opened first, and the sample values are applied to the open window.
    windows.LoadWindow<View>(key)->Done(
        std::function<void(const Handle<View>&)>([fill = std::move(fill)](const Handle<View>& view) {
            view->Open();
            fill(*view);
        }));
    // Leaves time for the header and the screen to arrive and settle before the function returns.
    driver.Frames().RunFor(1.0);
}

struct Screen {
    const char* name;
    std::function<void(drive::Driver&)> show;
};

// An entry's name becomes the middle of its page's name, so renaming one changes what a name
// prefix on the command line selects.
std::vector<Screen> Screens() {
    return {
        {"loading",
         [](drive::Driver& d) { ShowScreen<LoadingScreenWindow>(d, ViewNames::LOADING_SCREEN, false, [](auto&) {}); }},
        {"no-connection",
         [](drive::Driver& d) {
             ShowScreen<NoConnectionWindow>(d, ViewNames::NO_CONNECTION, true, [](auto& v) { v.SetCancelable(true); });
         }},
        {"error",
         [](drive::Driver& d) {
             ShowScreen<ErrorWindow>(d, ViewNames::ERROR_WINDOW, true, [](auto& v) { v.UpdateText(3, ""); });
         }},
        {"main",
         [](drive::Driver& d) {
             ShowScreen<MainWindow>(
                 d, ViewNames::MAIN_WINDOW, true,
                 [](MainWindow& v) {
                     const auto apps = SampleApps();
                     v.AddToMyApps(apps[0], ApplicationType::Current);
                     v.AddToMyApps(apps[1], ApplicationType::Installed);
                     v.AddToOtherApps(apps[2], ApplicationType::NotInstalled);
                 },
                 false);
         }},
        {"settings",
         [](drive::Driver& d) {
             ShowScreen<SettingsWindow>(d, ViewNames::SETTINGS, true, [](SettingsWindow& v) {
                 const auto apps = SampleApps();
                 v.UpdateMyApp(&apps[0]);
                 auto facebook =
                     std::make_shared<UserServiceData>(UserServiceData{"7", "facebook", "Test Traveller", "1000001"});
                 // One linked service, Facebook, beside a list of three service types that names
                 // Facebook as well.
                 v.UpdateServices({facebook}, {SERVICE_TYPE_GOOGLE, SERVICE_TYPE_GOOGLE_PLAY, SERVICE_TYPE_FACEBOOK});
             });
         }},
        {"sign-out",
         [](drive::Driver& d) {
             ShowScreen<SignOutWindow>(d, ViewNames::SIGN_OUT, true, [](auto& v) { v.UpdateEmail(SampleEmail); });
         }},
        {"login-with-email",
         [](drive::Driver& d) {
             ShowScreen<LoginWithEmailWindow>(d, ViewNames::LOGIN_WITH_EMAIL, true, [](LoginWithEmailWindow& v) {
                 v.UpdateLinkTokenErrorStatus(std::nullopt);
                 v.UpdateBackButtonVisibility(true);
                 v.AuthView().UpdateServiceButtonVisibility(
                     {SERVICE_TYPE_GOOGLE, SERVICE_TYPE_GOOGLE_PLAY, SERVICE_TYPE_FACEBOOK});
                 v.UpdateEmail("Traveller@Example");
             });
         }},
        {"login-link-token",
         [](drive::Driver& d) {
             // The same window and key as for login-with-email, in its other state: a link token
             // takes the place of std::nullopt, and the window's own back button and its service
             // buttons are hidden. The header's back button is separate and stays shown, since
             // withBack keeps its default of true.
             ShowScreen<LoginWithEmailWindow>(d, ViewNames::LOGIN_WITH_EMAIL, true, [](LoginWithEmailWindow& v) {
                 v.UpdateLinkTokenErrorStatus(AuthLinkToken{SERVICE_TYPE_FACEBOOK, "sample"});
                 v.UpdateBackButtonVisibility(false);
                 v.AuthView().UpdateVisibility(false);
             });
         }},
        {"code-entering",
         [](drive::Driver& d) {
             ShowScreen<CodeEnteringWindow>(d, ViewNames::CODE_ENTERING, true, [](CodeEnteringWindow& v) {
                 v.UpdateEmail(SampleEmail);
                 v.SetCodeResendCooldown(60);
             });
         }},
        {"email-or-facebook",
         [](drive::Driver& d) {
             ShowScreen<EmailOrFacebookWindow>(
                 d, ViewNames::EMAIL_OR_FB_CONNECTION, true, [](EmailOrFacebookWindow& v) {
                     v.AuthView().UpdateServiceButtonVisibility(
                         {SERVICE_TYPE_GOOGLE, SERVICE_TYPE_GOOGLE_PLAY, SERVICE_TYPE_FACEBOOK});
                 });
         }},
        {"account-selection",
         [](drive::Driver& d) {
             ShowScreen<AccountSelectionWindow>(d, ViewNames::CONNECTED_ACCOUNT, true, [](AccountSelectionWindow& v) {
                 InternalAccount account;
                 account.isRegistered = true;
                 v.SetCurrentAccount(&account);
                 v.AddSavedAccount(SampleEmail);
                 v.AddSavedAccount("mira.voss@example.org");
             });
         }},
        {"successful-connection",
         [](drive::Driver& d) {
             ShowScreen<SuccessfulConnectionWindow>(d, ViewNames::SUCCESSFUL_CONNECTION, true, [](auto&) {}, false);
         }},
    };
}

}  // namespace

std::vector<Page> OverlayPages() {
    std::vector<Page> pages;
    for (const Screen& screen : Screens()) {
        // Portrait comes first: "main" gives overlay-main-portrait at 540 by 960, then
        // overlay-main-landscape at 960 by 540.
        for (const auto& [orientation, size] : {std::pair{"portrait", Portrait}, std::pair{"landscape", Landscape}}) {
            // The page takes its own copy of show, because screen refers into a temporary table
            // that is gone when this function returns, while the page is run later.
            Page page{fmt::format("overlay-{}-{}", screen.name, orientation),
                      [show = screen.show](drive::Driver& driver, const std::string&) { show(driver); }};
            page.size = size;
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

}  // namespace hv::gallery

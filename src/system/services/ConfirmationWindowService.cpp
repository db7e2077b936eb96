/*
 * Builds the data of each confirmation window and opens it through the windows manager. Plain
 * notices are assembled by Notice, while questions and update windows fill the data themselves,
 * since they use other callback slots, labels or flags. All of them end in Show, which sets the
 * router and the common fields and then opens the window, by force or not. The strings given as
 * titles, messages and buttons are mostly localization keys, and a parameter for the text is set
 * apart from its key.
 */
#include "system/services/ConfirmationWindowService.hpp"

namespace hv::system {

namespace {

using enum ConfirmationWindowType;
using ui::WindowId;

/// The callback runs when the window closes; confirm only closes it, once.
std::shared_ptr<ConfirmationWindowData> Notice(std::string title, std::string message, ConfirmationWindowType type,
                                               ConfirmationWindowCallback callback) {
    // The constructor takes four callbacks of one type in a row, so the compiler will not notice a
    // wrong order. A notice uses the third slot and leaves the other three empty.
    return std::make_shared<ConfirmationWindowData>(std::move(title), std::move(message), "BTN_CONTINUE", type,
                                                    Callback(), Callback(), std::move(callback), Callback(), true, true,
                                                    true);
}

}  // namespace

void ConfirmationWindowService::Show(WindowId id, bool force, std::shared_ptr<ConfirmationWindowData> data,
                                     RouterPtr router) {
    // The data must not be null, as it is written to here; the router may be, and several openers
    // below pass nullptr.
    data->SetRouter(std::move(router));
    // Each opener passes through here, so these two fields are the same for all the windows,
    // whatever the constructor left in them.
    data->BackgroundCallback = {};
    data->Blocking = true;
    // Both branches move the data away, so any further field has to be set before this point.
    if (force) {
        _windowsManager->ForceOpen(id, std::move(data), false);
    } else {
        _windowsManager->Open(id, std::move(data));
    }
}

void ConfirmationWindowService::OpenNoInternetConnectionWindow(ConfirmationWindowCallback callback, RouterPtr router) {
    // Forced, in the ordinary confirmation window; SocialService relies on the callback to reopen
    // the window it closed.
    Show(WindowId::CONFIRMATION, true,
         Notice("TITLE_NOINTERNET_CONNECTION", "TXT_NOINTERNET_CONNECTION", NoInternetConnection, std::move(callback)),
         std::move(router));
}

void ConfirmationWindowService::OpenNoInternetConnectionWindowOverlay(ConfirmationWindowCallback callback,
                                                                      RouterPtr router) {
    // The same notice as above; just the window id differs, so a change to its texts belongs in
    // both.
    Show(WindowId::CONFIRMATION_OVERLAY, true,
         Notice("TITLE_NOINTERNET_CONNECTION", "TXT_NOINTERNET_CONNECTION", NoInternetConnection, std::move(callback)),
         std::move(router));
}

void ConfirmationWindowService::OpenSuccessWindow(ConfirmationWindowCallback callback, RouterPtr router) {
    // No failure or question is involved, so the callback runs on closing, as with the other
    // notices.
    Show(WindowId::CONFIRMATION, true, Notice("TITLE_SUCCESS", "TXT_SUCCESS", Success, std::move(callback)),
         std::move(router));
}

void ConfirmationWindowService::OpenQuestionWindowOverlay(ConfirmationWindowCallback callback,
                                                          ConfirmationWindowCallback cancellCallback,
                                                          const std::string& questionLocaleKey,
                                                          const std::string& parameter1, RouterPtr router) {
    // The first callback slot is the consent and the second the refusal. Swapping them would still
    // compile and would reverse the player's answer.
    auto data = std::make_shared<ConfirmationWindowData>("TITLE_ATTENTION", questionLocaleKey, "BTN_CONTINUE", Question,
                                                         std::move(callback), std::move(cancellCallback), Callback(),
                                                         Callback(), true, true, true);
    // The parameter goes in beside the key, not joined to it, because the key must stay intact to
    // be looked up.
    data->SetLocalizationParams(parameter1);
    Show(WindowId::CONFIRMATION_OVERLAY, true, std::move(data), std::move(router));
}

void ConfirmationWindowService::OpenNotSavingWindow(const std::string& folder,
                                                    ConfirmationWindowCallback playWithoutSaving,
                                                    ConfirmationWindowCallback quit) {
    // The text of the single button is left blank because this window names its two answers below.
    auto data = std::make_shared<ConfirmationWindowData>("TITLE_NOT_SAVING", "TXT_NOT_SAVING", "", Question,
                                                         std::move(playWithoutSaving), std::move(quit), Callback(),
                                                         Callback(), true, true, true);
    data->SetLocalizationParams(folder);
    // These labels belong to the callback slots: yes goes with playWithoutSaving, the first, and
    // no with quit, the second. Change a label and its callback together.
    data->YesText = "BTN_PLAY_WITHOUT_SAVING";
    data->NoText = "BTN_QUIT";
    Show(WindowId::CONFIRMATION_OVERLAY, true, std::move(data), nullptr);
}

void ConfirmationWindowService::OpenSaveFailedWindow() {
    // The empty callback means that nothing follows when the player closes the notice.
    Show(WindowId::CONFIRMATION_OVERLAY, true, Notice("TITLE_SAVE_FAILED", "TXT_SAVE_FAILED", Failed, Callback()),
         nullptr);
}

void ConfirmationWindowService::OpenPlayerClaimedWindow(ConfirmationWindowCallback signIn,
                                                        ConfirmationWindowCallback later) {
    // Signing in takes the yes slot and putting it off the no slot, matching the labels set below.
    auto data = std::make_shared<ConfirmationWindowData>("TITLE_PLAYER_CLAIMED", "TXT_PLAYER_CLAIMED", "", Question,
                                                         std::move(signIn), std::move(later), Callback(), Callback(),
                                                         true, true, true);
    data->YesText = "BTN_SIGN_IN";
    data->NoText = "BTN_LATER";
    Show(WindowId::CONFIRMATION_OVERLAY, true, std::move(data), nullptr);
}

void ConfirmationWindowService::OpenFailedWindow(const std::string& failText, const std::string& failTitle,
                                                 ConfirmationWindowCallback callback, RouterPtr router) {
    // The caller gives the text first and the title second, but Notice takes the title first, so
    // the two change places here. Both are strings, so a mix-up would compile.
    Show(WindowId::CONFIRMATION, true, Notice(failTitle, failText, Failed, std::move(callback)), std::move(router));
}

void ConfirmationWindowService::OpenFailedWindowOverlay(const std::string& failText, const std::string& failTitle,
                                                        ConfirmationWindowCallback callback, RouterPtr router) {
    // The title and the text change places here too, as in OpenFailedWindow.
    Show(WindowId::CONFIRMATION_OVERLAY, true, Notice(failTitle, failText, Failed, std::move(callback)),
         std::move(router));
}

void ConfirmationWindowService::OpenLevelUnavailableWindow(ConfirmationWindowCallback tryAgain) {
    // Retry, or Later: a download that cannot help now leaves the player on the map, not behind the window.
    auto data = std::make_shared<ConfirmationWindowData>("TITLE_FAILED", "LEVEL_LOAD_FAILED_TXT", "", Question,
                                                         std::move(tryAgain), Callback(), Callback(), Callback(), true,
                                                         true, true);
    // Only this answer has a callback; the one labelled BTN_LATER has an empty slot and so starts
    // nothing.
    data->YesText = "BTN_RETRY";
    data->NoText = "BTN_LATER";
    Show(WindowId::CONFIRMATION, true, std::move(data), nullptr);
}

void ConfirmationWindowService::OpenForceUpdateWindow(ConfirmationWindowCallback callback, RouterPtr router) {
    // The callback fills both the first and the third slot, so it is copied and not moved: a move
    // into one slot could leave the other empty. The first and last flags are false here, where
    // the notices and questions pass true. The window is not forced, so it does not push aside a
    // dialog that is already open.
    Show(WindowId::CONFIRMATION, false,
         std::make_shared<ConfirmationWindowData>("TITLE_UPDATE", "TXT_UPDATE", "BTN_CONTINUE", ForceUpdate, callback,
                                                  Callback(), callback, Callback(), false, true, false),
         std::move(router));
}

void ConfirmationWindowService::OpenForceUpdateRewardWindow(ConfirmationWindowCallback callback, RouterPtr router) {
    // Unlike OpenForceUpdateWindow, this one uses the callback in the first slot alone, which is
    // why it can be moved, and it passes true for all three flags.
    Show(WindowId::CONFIRMATION, false,
         std::make_shared<ConfirmationWindowData>("TITLE_UPDATE", "TXT_FINISHED_UPDATE", "BTN_CONTINUE",
                                                  ForceUpdateReward, std::move(callback), Callback(), Callback(),
                                                  Callback(), true, true, true),
         std::move(router));
}

void ConfirmationWindowService::OpenChooseNameCensureWindow(ConfirmationWindowCallback callback, RouterPtr router) {
    // Shares the type, the doubled callback and the flags of OpenForceUpdateWindow, but carries no
    // texts of its own. Code that tells windows apart by type sees the two as the same kind.
    Show(WindowId::CONFIRMATION, false,
         std::make_shared<ConfirmationWindowData>("", "", "", ForceUpdate, callback, Callback(), callback, Callback(),
                                                  false, true, false),
         std::move(router));
}

}  // namespace hv::system

#pragma once

#include <memory>
#include <string>

#include "contracts/ui/WindowData.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/records/Enum.hpp"

namespace hv::system {

/// What a confirmation window shows.
enum class ConfirmationWindowType {
    NoInternetConnection = 0,
    Success = 1,
    Failed = 2,
    Waiting = 3,
    ForceUpdate = 4,
    ForceUpdateReward = 5,
    Question = 6,
};
HV_ENUM(ConfirmationWindowType, NoInternetConnection, Success, Failed, Waiting, ForceUpdate, ForceUpdateReward,
        Question)

using ConfirmationWindowCallback = Callback;

/// Takes over the confirm button of a confirmation; whoever receives it closes the window.
class IConfirmationRouter {
public:
    virtual ~IConfirmationRouter() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnConfirmClicked() = 0;
};

using RouterPtr = std::shared_ptr<IConfirmationRouter>;

/// What a confirmation window is opened with. Texts are localisation keys.
struct ConfirmationWindowData : ui::RoutedWindowData<IConfirmationRouter> {
    ConfirmationWindowData() = default;
    ConfirmationWindowData(std::string title, std::string confirmText, std::string buttonText,
                           ConfirmationWindowType windowType, ConfirmationWindowCallback confirmCallback,
                           ConfirmationWindowCallback cancellCallback, ConfirmationWindowCallback closeCallback,
                           ConfirmationWindowCallback backgroundCallback, bool goBackAfterConfirmation, bool blocking,
                           bool unsubscribeCallback);

    void SetLocalizationParams(std::string p1) { Parameter1 = std::move(p1); }
    void SetRouter(RouterPtr router) {
        Router = router.get();
        _routerOwner = std::move(router);
    }

    std::string Title;
    std::string MessageKey;
    /// A ready text; nothing in the game sets it.
    std::string MessageRaw;
    std::string ButtonText;
    /// Shown by the download question of the picture languages, and in place of "{0}" in the message.
    std::string Parameter1;
    /// Keys of the UI's texts for the Yes and No of a question that names its answers; empty for Yes and No.
    std::string YesText;
    std::string NoText;
    ConfirmationWindowType WindowType = ConfirmationWindowType::NoInternetConnection;
    ConfirmationWindowCallback CallAction;
    /// After No.
    ConfirmationWindowCallback CancellCallback;
    /// Each time that the window's close operation runs.
    ConfirmationWindowCallback CloseCallback;
    ConfirmationWindowCallback BackgroundCallback;
    bool GoBackAfterConfirmation = false;
    /// Set by every opening; the window does not act on it.
    bool Blocking = false;
    /// The confirm button acts once.
    bool UnsubscribeCallback = false;

private:
    RouterPtr _routerOwner;
};

/// Opens the confirmation windows with their fixed texts. The router may be null.
class IConfirmationWindowService : public virtual Injectable {
public:
    virtual void OpenNoInternetConnectionWindow(ConfirmationWindowCallback callback = {},
                                                RouterPtr router = nullptr) = 0;
    virtual void OpenNoInternetConnectionWindowOverlay(ConfirmationWindowCallback callback = {},
                                                       RouterPtr router = nullptr) = 0;
    virtual void OpenSuccessWindow(ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    /// `callback` runs on Yes, `cancellCallback` on No.
    virtual void OpenQuestionWindowOverlay(ConfirmationWindowCallback callback,
                                           ConfirmationWindowCallback cancellCallback,
                                           const std::string& questionLocaleKey, const std::string& parameter1,
                                           RouterPtr router = nullptr) = 0;
    /// A failure, told by its text and title keys.
    virtual void OpenFailedWindow(const std::string& failText, const std::string& failTitle,
                                  ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    virtual void OpenFailedWindowOverlay(const std::string& failText, const std::string& failTitle,
                                         ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    /// The level that Play chose has no copy that can be read: Retry runs `tryAgain`, Later only closes.
    virtual void OpenLevelUnavailableWindow(ConfirmationWindowCallback tryAgain) = 0;
    /// Queued behind a shown dialog; it stays open, and each confirm runs the callback again.
    virtual void OpenForceUpdateWindow(ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    virtual void OpenForceUpdateRewardWindow(ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    virtual void OpenChooseNameCensureWindow(ConfirmationWindowCallback callback = {}, RouterPtr router = nullptr) = 0;
    /// Nothing can be written in the profile's `folder`: the player plays on without saving, or quits.
    virtual void OpenNotSavingWindow(const std::string& folder, ConfirmationWindowCallback playWithoutSaving,
                                     ConfirmationWindowCallback quit) = 0;
    /// A save has failed on the disk; the game keeps what it has and tries again.
    virtual void OpenSaveFailedWindow() = 0;
    /// The servers take the player for another's, who has claimed it: `signIn` leads to the account that brings it
    /// back; `later` plays on.
    virtual void OpenPlayerClaimedWindow(ConfirmationWindowCallback signIn, ConfirmationWindowCallback later) = 0;
};

}  // namespace hv::system

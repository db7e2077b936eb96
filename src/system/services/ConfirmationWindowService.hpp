/*
 * Declares the openers of the confirmation windows, one for each situation, behind a common
 * interface. Each prepares its data and hands it to the private Show, the one method that talks to
 * the windows manager. The service remembers nothing between calls: callbacks and router travel
 * with the window's data.
 */
#pragma once

#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::system {

/// Fills a confirmation with the texts of its situation and opens it.
class ConfirmationWindowService final : public IConfirmationWindowService {
public:
    // This and the overlay variant below show the same notice and differ in the window that
    // carries it.
    void OpenNoInternetConnectionWindow(ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenNoInternetConnectionWindowOverlay(ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenSuccessWindow(ConfirmationWindowCallback callback, RouterPtr router) override;
    // The key picks the question and parameter1 is put into its text.
    void OpenQuestionWindowOverlay(ConfirmationWindowCallback callback, ConfirmationWindowCallback cancellCallback,
                                   const std::string& questionLocaleKey, const std::string& parameter1,
                                   RouterPtr router) override;
    // Mind the order: the text comes before the title, and both are strings.
    void OpenFailedWindow(const std::string& failText, const std::string& failTitle,
                          ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenLevelUnavailableWindow(ConfirmationWindowCallback tryAgain) override;
    void OpenFailedWindowOverlay(const std::string& failText, const std::string& failTitle,
                                 ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenForceUpdateWindow(ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenForceUpdateRewardWindow(ConfirmationWindowCallback callback, RouterPtr router) override;
    void OpenChooseNameCensureWindow(ConfirmationWindowCallback callback, RouterPtr router) override;
    // The folder is shown to the player as a parameter of the message.
    void OpenNotSavingWindow(const std::string& folder, ConfirmationWindowCallback playWithoutSaving,
                             ConfirmationWindowCallback quit) override;
    void OpenSaveFailedWindow() override;
    void OpenPlayerClaimedWindow(ConfirmationWindowCallback signIn, ConfirmationWindowCallback later) override;

private:
    /// Force-opened over the current dialog, or else queued behind it.
    void Show(ui::WindowId id, bool force, std::shared_ptr<ConfirmationWindowData> data, RouterPtr router);

    // The sole dependency; it must be bound before any opener is called.
    Inject<ui::IWindowsManager> _windowsManager{this};
};

}  // namespace hv::system

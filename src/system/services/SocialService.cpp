/*
 * Runs a sign-in from a window's button and makes sure that the spinner goes, whatever the
 * outcome. When online, ProcessFBButton subscribes to the account service, starts a timer and
 * opens the overlay; the first ending to arrive drops the subscriptions and the timer through
 * StopWaiting. When offline, it closes the window and reopens it after the notice.
 */
#include "system/services/SocialService.hpp"

#include <algorithm>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::system {

void SocialService::ProcessFBButton(ui::WindowId windowToReopen, Callback OnFailCallback) {
    if (_networkManager->IsInternetAvailable()) {
        // Clears what an earlier attempt left, so a second press does not subscribe twice or leave
        // two timers running.
        StopWaiting();
        _callback = std::move(OnFailCallback);
        _corvellaIdManager->OnFailToConnect.Add(this, &SocialService::OnFailToConnect);
        _corvellaIdManager->OverlayClosed.Add(this, &SocialService::OnOverlayClosed);
        _corvellaIdManager->OverlayFailed.Add(this, &SocialService::ReportLostConnection);
        // The button's spinner belongs to no window that could outlive a sign-in that never answers.
        _waitTask = _manageableTaskScheduler->Execute({this, &SocialService::OnNoAnswer}, SignInWaitSeconds);
        // Comes last, so that handlers and timer are already in place if the overlay fails or
        // closes at once.
        _corvellaIdManager->ShowOverlay(windowToReopen);
        return;
    }
    CloseSpinner();
    _analyticManager->CorvellaLogin(EnumName(windowToReopen), "Fail", "none");
    _windowsManager->Close(windowToReopen);
    _confirmationWindowService->OpenNoInternetConnectionWindow(
        {this, [this, windowToReopen] { _windowsManager->Open(windowToReopen); }});
}

void SocialService::OnFailToConnect() {
    StopWaiting();
    CloseSpinner();
    // The member is emptied before the call, so the callback runs once at most and may itself
    // start a new attempt that stores another.
    if (const Callback callback = std::exchange(_callback, {})) callback();
}

void SocialService::OnOverlayClosed() {
    // Closing the overlay is not a failure, so the stored callback is not run; the next attempt
    // replaces it.
    StopWaiting();
    CloseSpinner();
}

void SocialService::OnNoAnswer() {
    // The task is the one now running, so it is forgotten first and StopWaiting does not abort it.
    // With the overlay open the subscriptions stay, and its later events are still handled.
    _waitTask = nullptr;
    // A spinner that has gone left the player nothing to wait for: the game has moved on meanwhile.
    if (!IsSpinnerOpen()) return StopWaiting();
    // An overlay that shows speaks for itself, its own failures included; the spinner under it only goes.
    if (_corvellaIdManager->OverlayIsOpen()) return CloseSpinner();
    ReportLostConnection();
}

void SocialService::ReportLostConnection() {
    StopWaiting();
    CloseSpinner();
    _confirmationWindowService->OpenNoInternetConnectionWindow();
    if (const Callback callback = std::exchange(_callback, {})) callback();
}

void SocialService::StopWaiting() {
    _corvellaIdManager->OnFailToConnect.Remove(this, &SocialService::OnFailToConnect);
    _corvellaIdManager->OverlayClosed.Remove(this, &SocialService::OnOverlayClosed);
    _corvellaIdManager->OverlayFailed.Remove(this, &SocialService::ReportLostConnection);
    // Cleared before the abort, so calling this again with no task waiting does no harm.
    if (const TaskPtr task = std::exchange(_waitTask, nullptr)) task->Abort();
}

bool SocialService::IsSpinnerOpen() const {
    return std::ranges::any_of(_windowsManager->WindowIdList(),
                               [](const ui::WindowIdData& window) { return window.Id == ui::WindowId::SPINNER; });
}

void SocialService::CloseSpinner() {
    if (IsSpinnerOpen()) _windowsManager->Close(ui::WindowId::SPINNER);
}

}  // namespace hv::system

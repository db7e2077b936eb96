/*
 * Opens the window and completes the action on the next SHOW.
 */
#include "ui/windows/ShowWindowAction.hpp"

namespace hv::ui {

bool ShowWindowAction::Do() {
    // Added first, in case Open raises SHOW at once.
    _windowsManager->SHOW.Add(this, &ShowWindowAction::OnPlannedWindowOpenedCallback);
    _windowsManager->Open(_id, _wd);
    return false;
}

void ShowWindowAction::OnPlannedWindowOpenedCallback() {
    _windowsManager->SHOW.Remove(this, &ShowWindowAction::OnPlannedWindowOpenedCallback);
    Complete();
}

}  // namespace hv::ui

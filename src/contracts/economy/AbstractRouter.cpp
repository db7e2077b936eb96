/*
 * Opens and closes windows for a router through the windows manager, treating the UNDEFINED id as
 * no window. RaiseOnDone ends a run and reports its result.
 */
#include "contracts/economy/Routers.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::economy {

void AbstractRouter::ShowRootWindow() { ShowWindow(_rootWindowId, _rootWindowData); }

void AbstractRouter::CloseRootWindow() { CloseWindow(_rootWindowId); }

void AbstractRouter::ShowWindow(ui::WindowId id, ui::WindowDataPtr data, bool force) {
    if (id == ui::WindowId::UNDEFINED) return;
    if (force) {
        _windowsManager->ForceOpen(id, std::move(data));
    } else {
        _windowsManager->Open(id, std::move(data));
    }
}

void AbstractRouter::CloseWindow(ui::WindowId id) {
    if (id != ui::WindowId::UNDEFINED) _windowsManager->Close(id);
}

// The state is cleared before the event, so a listener that sets a new root window while handling
// it does not have it wiped afterwards.
void AbstractRouter::RaiseOnDone(bool result) {
    _rootWindowId = ui::WindowId::UNDEFINED;
    _rootWindowData = nullptr;
    _isRunning = false;
    OnDoneEvent.Invoke(result);
}

}  // namespace hv::economy

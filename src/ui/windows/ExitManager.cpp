#include "ui/windows/ExitManager.hpp"

#include "contracts/ui/IWindowsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/input/Input.hpp"

namespace hv::ui {

void ExitManager::Initialize() {
    Manager::Initialize();
    _timer->TICK.Add(this, &ExitManager::TickHandler);
}

void ExitManager::Dispose() { _timer->TICK.Remove(this, &ExitManager::TickHandler); }

void ExitManager::TickHandler() {
    // While any window shows or hides, the key could reach the one that is leaving: it is ignored.
    if (!IsAccessToExit || !Input::IsBackPressed() || _windowsManager->IsAnimationPlay()) return;
    (_windowsManager->BackKeyWindowId() != WindowId::UNDEFINED ? BACK_PRESSED : ESCAPE_PRESSED).Invoke();
}

}  // namespace hv::ui

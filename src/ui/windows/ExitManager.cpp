#include "ui/windows/ExitManager.hpp"

#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/ITimer.hpp"
#include "platform/input/Input.hpp"

namespace hv::ui {

void ExitManager::Initialize() {
    Manager::Initialize();
    _timer->TICK.Add(this, &ExitManager::TickHandler);
}

void ExitManager::Dispose() { _timer->TICK.Remove(this, &ExitManager::TickHandler); }

void ExitManager::TickHandler() {
    if (!IsAccessToExit || !Input::IsBackPressed() || _windowsManager->PopupController().IsAnimationPlay()) return;
    (_windowsManager->BackByEscape(WindowType::POPUP) ? BACK_PRESSED : ESCAPE_PRESSED).Invoke();
}

}  // namespace hv::ui

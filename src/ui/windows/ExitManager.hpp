#pragma once

#include "framework/context/Manager.hpp"

namespace hv {
class ITimer;
}

namespace hv::ui {

class IWindowsManager;

/// Turns the back key into one of two signals. While a window animates it gives neither.
class ExitManager final : public Manager {
public:
    void Initialize() override;
    void Dispose() override;

    /// A window takes the key: the top-most current one, a dialog before a pop-up (`BackKeyWindowId`).
    OneListener<> BACK_PRESSED;
    /// No window takes it: none is open, or back is disabled and no dialog is open. The HUDs listen to this.
    OneListener<> ESCAPE_PRESSED;
    bool IsAccessToExit = true;

private:
    void TickHandler();

    Inject<ITimer> _timer{this};
    Inject<IWindowsManager> _windowsManager{this};
};

}  // namespace hv::ui

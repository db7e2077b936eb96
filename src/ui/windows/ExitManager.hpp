#pragma once

#include "framework/context/Manager.hpp"

namespace hv {
class ITimer;
}

namespace hv::ui {

class IWindowsManager;

/// Turns the back key into one of two signals. While a pop-up animates it gives neither.
class ExitManager final : public Manager {
public:
    void Initialize() override;
    void Dispose() override;

    /// A pop-up is current and may go back.
    OneListener<> BACK_PRESSED;
    /// There is none, or back is disabled. The HUDs listen to this.
    OneListener<> ESCAPE_PRESSED;
    bool IsAccessToExit = true;

private:
    void TickHandler();

    Inject<ITimer> _timer{this};
    Inject<IWindowsManager> _windowsManager{this};
};

}  // namespace hv::ui

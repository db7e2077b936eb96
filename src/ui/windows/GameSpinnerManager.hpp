#pragma once

#include "contracts/ui/WindowData.hpp"
#include "framework/context/Manager.hpp"
#include "ui/widgets/SpinnerDelay.hpp"

namespace hv::shell {
class ImageOverride;
class ImageOverrideSpinnerManager;
class IUILayers;
}  // namespace hv::shell

namespace hv::ui {

class IWindowsManager;

/// Shows a spinner while a window is slow to open. It works in any context that binds it; the game's does not.
class GameSpinnerManager final : public Manager {
public:
    static constexpr std::string_view kObjectName = "PreloaderSpinner";

    void Initialize() override;
    void Dispose() override;

private:
    void WindowsManagerOnOpen(WindowId id, const WindowDataPtr&);
    /// A window that could not be shown is let go without a show or a hide.
    void WindowsManagerOnClose(WindowId id);
    void ShowSpinner();
    void HideSpinner();

    Inject<IWindowsManager> _windowsManager{this};
    Inject<shell::ImageOverrideSpinnerManager> _imageOverrideSpinnerManager{this};
    Inject<shell::IUILayers> _uiLayers{this};
    Inject<ITimer> _timer{this};
    SpinnerDelay _delay;
    WindowId _awaited = WindowId::UNDEFINED;
    Handle<shell::ImageOverride> _spinner;
};

}  // namespace hv::ui

#pragma once

#include "contracts/ui/WindowId.hpp"
#include "framework/context/Manager.hpp"

namespace hv::ui {

class BlurComponent;
class IWindowsManager;

/// Puts the right backdrop behind pop-ups, and tells the HUD when to give way. Dialogs bring their own.
class BasePopUpBlurManager final : public Manager {
public:
    void Initialize() override;
    void Dispose() override;

    OneListener<bool> HUD_VISIBLE;

private:
    void OnBake(bool value, WindowId id);
    void OnPopupShow(WindowId id);
    void OnStartHidePopup(WindowId id);
    void OnWindowShowHide();
    void SetBack(WindowId id);

    Inject<IWindowsManager> _windowsManager{this};
    Inject<BlurComponent> _blurComponent{this};
    bool _anyWindowDisplayed = false;
    /// The pop-up layer is in use.
    bool _bake = false;
    WindowBackgroundType _backgroundType = WindowBackgroundType::DEFAULT;
    int _popupAnimation = 0;
};

}  // namespace hv::ui

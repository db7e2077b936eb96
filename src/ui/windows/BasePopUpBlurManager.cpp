/*
 * Follows the pop-up and window layers and turns their events into a backdrop and a HUD_VISIBLE
 * signal. SetBack does the main work: it looks up the background type and animation of a pop-up,
 * signals the HUD, then hides the backdrop or shows it with or without blur. It runs when the
 * pop-up layer comes into use, and again when a pop-up opens with a different background type.
 */
#include "ui/windows/BasePopUpBlurManager.hpp"

#include "ui/windows/Backdrop.hpp"
#include "ui/windows/WindowsManager.hpp"

namespace hv::ui {

constexpr int ChatAnimation = static_cast<int>(PopupAnimation::FOR_CHAT);

void BasePopUpBlurManager::Initialize() {
    Manager::Initialize();
    IWindowLayerController& popups = _windowsManager->PopupController();
    popups.BAKE.Add(this, &BasePopUpBlurManager::OnBake);
    // A lambda cannot be named again for removal, which is why Dispose removes by owner.
    popups.OPEN.Add(this, [this](WindowId id, const WindowDataPtr&) { OnPopupShow(id); });
    popups.HIDE_START.Add(this, &BasePopUpBlurManager::OnStartHidePopup);
    _windowsManager->WindowController().SHOW.Add(this, &BasePopUpBlurManager::OnWindowShowHide);
    _windowsManager->WindowController().HIDE.Add(this, &BasePopUpBlurManager::OnWindowShowHide);
    _blurComponent->Hide();
}

void BasePopUpBlurManager::Dispose() {
    // Before Initialize there are no subscriptions to take back.
    if (!Initialized()) return;
    IWindowLayerController& popups = _windowsManager->PopupController();
    popups.BAKE.RemoveAll(this);
    popups.OPEN.RemoveAll(this);
    popups.HIDE_START.RemoveAll(this);
    _windowsManager->WindowController().SHOW.RemoveAll(this);
    _windowsManager->WindowController().HIDE.RemoveAll(this);
}

void BasePopUpBlurManager::OnBake(bool value, WindowId id) {
    _bake = value;
    if (value) return SetBack(id);
    // The chat backdrop is left alone here, because its fade starts earlier, in OnStartHidePopup.
    if (_popupAnimation != ChatAnimation) {
        _blurComponent->BakeComponent().HideBlur();
        _blurComponent->BakeComponent().HideDarkBackgroundWithFade(_windowsManager->GetAnimation(id));
    }
    HUD_VISIBLE.Invoke(true);
}

void BasePopUpBlurManager::OnPopupShow(WindowId id) {
    // With the same type in force, the backdrop stays as it is and does not fade in again.
    if (_bake && BackTypeInForce(*_windowsManager, id) != _backgroundType) SetBack(id);
}

void BasePopUpBlurManager::OnStartHidePopup(WindowId id) {
    // While another pop-up is still open, the backdrop has to stay for it.
    if (_windowsManager->GetAnimation(id) == ChatAnimation && _windowsManager->PopupController().OpenedCount() == 0) {
        _blurComponent->BakeComponent().HideDarkBackgroundWithFade(ChatAnimation);
    }
}

void BasePopUpBlurManager::OnWindowShowHide() {
    _anyWindowDisplayed = _windowsManager->WindowController().OpenedCount() > 0;
    HUD_VISIBLE.Invoke(!_anyWindowDisplayed);
}

void BasePopUpBlurManager::SetBack(WindowId id) {
    using enum WindowBackgroundType;
    _backgroundType = BackTypeInForce(*_windowsManager, id);
    _popupAnimation = _windowsManager->GetAnimation(id);
    // Raised before any baking, so that HUD pieces which obey it are off by the time of the
    // snapshot. A dark layer without blur keeps the HUD, unless a window is open.
    HUD_VISIBLE.Invoke(_backgroundType != DEFAULT && !_anyWindowDisplayed);

    if (_backgroundType == WITHOUT_BACKGROUND || _backgroundType == WITHOUT_BACKGROUND_AND_HUD) {
        _blurComponent->Hide();
        // The call above may just have raised true for this type, so the HUD is switched off here.
        if (_backgroundType == WITHOUT_BACKGROUND_AND_HUD) HUD_VISIBLE.Invoke(false);
        return;
    }
    BakeMaterialComponent& backdrop = _blurComponent->BakeComponent();
    // Comes before BakeBlur, so that the bake's routine starts on an active object.
    _blurComponent->Show();
    if (_backgroundType == DEFAULT) {
        backdrop.BakeBlur();
    } else {
        backdrop.HideBlur();
    }
    // Has to follow BakeBlur, which disables the animator that this fade enables and plays.
    backdrop.ShowDarkBackgroundWithFade(_popupAnimation);
}

}  // namespace hv::ui

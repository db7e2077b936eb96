#include "ui/windows/BaseWindowMediator.hpp"

#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Frame.hpp"
#include "shell/layers/UILayers.hpp"
#include "ui/widgets/UIUtils.hpp"
#include "ui/windows/Backdrop.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowsManager.hpp"

namespace hv::ui {

namespace {

/// A window without a show animation counts as displayed only after this many seconds.
constexpr float ShowEndDelay = 0.5f;
constexpr float BackKeyDelay = 0.1f;

}  // namespace

void BaseWindowMediator::Initialization(WindowId id, WindowDataPtr data, shell::UICanvasLayer* layer,
                                        bool backButtonVisible) {
    _id = id;
    _data = std::move(data);
    _layer = layer;
    BackButtonVisible = backButtonVisible;
}

void BaseWindowMediator::InvokeViewFailed(const std::string& error) {
    _viewError = error;
    VIEW_FAILED.Invoke(_id);
}

void BaseWindowMediator::Mediate() {
    _isMediated = true;
    const Handle<BaseWindowView> view = View();
    if (!view) return;
    view->Initialize();
    view->CLOSE_BUTTON_CLICK.Add(this, &BaseWindowMediator::CloseByIconClick);
    view->BACK_BUTTON_CLICK.Add(this, &BaseWindowMediator::BackByIconClick);
    view->SHOW_ANIMATION_END.Add(this, &BaseWindowMediator::OnShowAnimationComplete);
    view->HIDE_ANIMATION_END.Add(this, &BaseWindowMediator::OnHideAnimationComplete);
}

void BaseWindowMediator::UnMediate() {
    _isMediated = false;
    _viewWasAdd = false;
    if (const Handle<BaseWindowView> view = View()) {
        view->CLOSE_BUTTON_CLICK.RemoveAll(this);
        view->BACK_BUTTON_CLICK.RemoveAll(this);
        view->SHOW_ANIMATION_END.RemoveAll(this);
        view->HIDE_ANIMATION_END.RemoveAll(this);
    }
    UnlinkUIs();
}

void BaseWindowMediator::Dispose() {
    _delayedSteps.Renew();
    _data = nullptr;
    SetTarget(nullptr);
    // A window can be released inside one of its own handlers, which must be able to run to its end.
    Frame::KeepUntilEnd(weak_from_this().lock());
    EndLife();
}

void BaseWindowMediator::SetView() {
    if (!View() || !_layer) return;
    _layer->Add(*View());
    _viewWasAdd = true;
}

void BaseWindowMediator::ShowStart() {
    View()->SetBackButtonEnabled(BackButtonVisible);
    ShowView();
    View()->StartShow();
}

void BaseWindowMediator::ShowEnd() {
    if (View()->HasShowAnimation) {
        _isDisplayed = true;
    } else {
        _taskScheduler->Execute({&_delayedSteps, [this] { _isDisplayed = true; }}, ShowEndDelay);
    }
    _blurComponent->BACKGROUND_CLICK.Add(this, &BaseWindowMediator::BackgroundClick);
    _exitManager->BACK_PRESSED.Add(this, &BaseWindowMediator::EscapeClick);
}

void BaseWindowMediator::HideStart() {
    _delayedSteps.Renew();
    _blurComponent->BACKGROUND_CLICK.Remove(this, &BaseWindowMediator::BackgroundClick);
    _exitManager->BACK_PRESSED.Remove(this, &BaseWindowMediator::EscapeClick);
    View()->StartHide();
}

void BaseWindowMediator::HideEnd() {
    HideView();
    _isDisplayed = false;
}

void BaseWindowMediator::ShowView() {
    if (View()) View()->Show();
}

void BaseWindowMediator::HideView() {
    if (View()) View()->Hide();
}

void BaseWindowMediator::Close(bool byIconClick) {
    // With nothing to go back to, the layer answers a back request by closing the window through here.
    if (_data && _data->CloseAsBack && !_isGoingBack) {
        Back(false);
        return;
    }
    // The player's close of a window opened over another takes only this one, whatever keeps the back key from it:
    // the one beneath shows again as it was.
    if (byIconClick && !_isGoingBack && CloseToWindowBeneath(*_windowsManager, _id)) return;
    _windowsManager->Close(_id);
}

void BaseWindowMediator::Back(bool byEscapeClick) {
    if (_data && _data->DisableBack) return;
    if (byEscapeClick) {
        _taskScheduler->Execute({&_delayedSteps, [this] { RequestBack(); }}, BackKeyDelay);
    } else {
        RequestBack();
    }
}

void BaseWindowMediator::RequestBack() {
    _isGoingBack = true;
    _windowsManager->Back(_id);
    _isGoingBack = false;
}

void BaseWindowMediator::BackgroundClick() {
    if (View() && UIUtils::IsActive(View()->CloseButton())) Close(true);
}

void BaseWindowMediator::EscapeClick() {
    if (_id == _windowsManager->BackKeyWindowId()) Back(true);
}

void BaseWindowMediator::LinkUIKey(UILinkKey key, Component& component) {
    _linkedKeys.push_back(key);
    _uiLinkStorageManager->Link(key, component);
}

void BaseWindowMediator::UnlinkUIs() {
    for (const UILinkKey key : std::exchange(_linkedKeys, {})) _uiLinkStorageManager->Unlink(key);
}

}  // namespace hv::ui

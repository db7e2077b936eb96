/*
 * Takes the loading window through showing and hiding by calling its mediator's steps directly.
 * Show prepares the mediator and the view and ends in OnShowEnd, by way of the animation's event
 * or at once; Hide ends in OnHideEnd, which unmediates the window but keeps the mediator for the
 * next showing. When there is nothing to show or hide, the matching event is still raised.
 */
#include "system/loading/LoadingManager.hpp"

#include "framework/injection/Injector.hpp"
#include "shell/layers/UILayers.hpp"
#include "system/windows/LoadingWindow.hpp"
#include "ui/scene/SceneComponents.hpp"

namespace hv::system {

using ui::WindowId;

void LoadingManager::Show(std::shared_ptr<LoadingWindowData> data, bool animated) {
    _loadingWindowData = std::move(data);
    // A scene without the loading window has nothing to cover the game with, and nobody must wait for it.
    if (!_loadingComponent) return OnShowEvent.Invoke();
    // SetCustomTip or SetNotice may have made the mediator before the first showing, so a caption
    // set early is not lost to a new one.
    if (!_mediator) _mediator = _injector->Make<LoadingMediator>();
    _mediator->Initialization(WindowId::LOADING, _loadingWindowData, &_uiLayers->GetLayer(shell::UILayer::LOADING),
                              false);
    ui::BaseWindowView& view = _loadingComponent->LoadingView();
    _mediator->SetTarget(&view);
    // Show can come again while the window is up; it is then neither mediated nor given its view
    // twice.
    if (!_mediator->IsMediated()) _mediator->Mediate();
    view.HasShowAnimation = animated;
    if (!_mediator->ViewWasAdd()) _mediator->SetView();
    view.Object().SetActive(true);
    if (view.HasShowAnimation) {
        // The handler goes on before ShowStart, so that an animation ending within that call is
        // not missed.
        _mediator->SHOW_ANIMATION_END.Add(this, &LoadingManager::OnShowEnd);
        _mediator->ShowStart();
    } else {
        _mediator->ShowStart();
        OnShowEnd(WindowId::LOADING);
    }
}

void LoadingManager::OnShowEnd(WindowId) {
    _mediator->SHOW_ANIMATION_END.Remove(this, &LoadingManager::OnShowEnd);
    _mediator->ShowEnd();
    OnShowEvent.Invoke();
}

void LoadingManager::Hide(bool animated) {
    if (!_loadingComponent || !_mediator || !_mediator->IsMediated()) return OnHideEvent.Invoke();
    _loadingComponent->LoadingView().HasHideAnimation = animated;
    _mediator->HIDE_ANIMATION_END.Add(this, &LoadingManager::OnHideEnd);
    _mediator->HideStart();
}

void LoadingManager::OnHideEnd(WindowId) {
    // The mediator outlives the hiding, so the caption is emptied lest an old tip appear at the
    // next showing.
    _mediator->SetCaption({}, false);
    _loadingComponent->LoadingView().Object().SetActive(false);
    _mediator->HideEnd();
    _mediator->UnMediate();
    OnHideEvent.Invoke();
}

void LoadingManager::SetCustomTip(const std::string& tip) {
    if (!_mediator) _mediator = _injector->Make<LoadingMediator>();
    _mediator->SetCaption(tip, false);
}

void LoadingManager::SetNotice(const std::string& notice) {
    if (!_mediator) _mediator = _injector->Make<LoadingMediator>();
    // An empty notice makes the same call that clears the caption in OnHideEnd.
    _mediator->SetCaption(notice, !notice.empty());
}

}  // namespace hv::system

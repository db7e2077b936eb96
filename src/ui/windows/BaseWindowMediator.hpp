#pragma once

#include "contracts/ui/IWindowsManager.hpp"
#include "contracts/ui/UILinkKey.hpp"
#include "shell/mediation/IMediator.hpp"
#include "ui/windows/BaseWindowView.hpp"

namespace hv {
class ITaskScheduler;
}
namespace hv::shell {
class UICanvasLayer;
}

namespace hv::ui {

class BlurComponent;
class ExitManager;
class UILinkStorageManager;

/// A request to a window layer.
enum class WindowAction { Open, ForceOpen, ForceOpenDestroyChain, Close, CloseAll, Back };

/// Binds a window's view to the window system, which calls `Initialization`, `Mediate` and `SetView`, then `ShowStart`,
/// `ShowEnd`, `HideStart` and `HideEnd` for each time that it is seen, and at last `UnMediate` and `Dispose`.
/// The game's windows derive from GameWindowMediator.
class BaseWindowMediator : public shell::IWindowMediator {
public:
    WindowId Id() const { return _id; }
    Handle<BaseWindowView> View() const { return TargetComponent().As<BaseWindowView>(); }
    /// Why no view will come; empty while all is well.
    const std::string& ViewError() const { return _viewError; }
    bool IsDisplayed() const override { return _isDisplayed; }
    bool IsMediated() const override { return _isMediated; }
    bool ViewWasAdd() const { return _viewWasAdd; }

    /// The data and the layer may be null.
    virtual void Initialization(WindowId id, WindowDataPtr data, shell::UICanvasLayer* layer, bool backButtonVisible);
    void InvokeMediated() override { READY_TO_MEDIATED.Invoke(_id); }
    void InvokeViewFailed(const std::string& error) override;
    void Mediate() override;
    void UnMediate() override;
    /// No handler of the mediator is called after this.
    void Dispose() override;

    /// Puts the view on its layer.
    virtual void SetView();
    virtual void ShowStart();
    virtual void ShowEnd();
    virtual void HideStart();
    virtual void HideEnd();
    virtual void ShowView();
    virtual void HideView();

    virtual void CloseByIconClick() { Close(true); }
    virtual void Close(bool byIconClick = false);
    virtual void Back(bool byEscapeClick = false);

    OneListener<WindowId> READY_TO_MEDIATED;
    OneListener<WindowId> VIEW_FAILED;
    OneListener<WindowId> SHOW_ANIMATION_END;
    OneListener<WindowId> HIDE_ANIMATION_END;

    bool BackButtonVisible = false;
    /// Set by the layer before a hide: the window that follows, and the request that hides this one.
    WindowId IdForEnotherWindow = WindowId::UNDEFINED;
    WindowAction Action = WindowAction::Open;

protected:
    /// A tap on the backdrop. It closes a window whose close button is shown.
    virtual void BackgroundClick();
    void BackByIconClick() { Back(false); }
    void EscapeClick();
    /// The key is unlinked when the window is unmediated.
    void LinkUIKey(UILinkKey key, Component& component);
    void UnlinkUIs();

    Inject<IWindowsManager> _windowsManager{this};
    Inject<UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<BlurComponent> _blurComponent{this};
    Inject<ExitManager> _exitManager{this};
    Inject<ITaskScheduler> _taskScheduler{this};
    WindowDataPtr _data;

private:
    void OnShowAnimationComplete() { SHOW_ANIMATION_END.Invoke(_id); }
    void OnHideAnimationComplete() { HIDE_ANIMATION_END.Invoke(_id); }
    void RequestBack();

    WindowId _id = WindowId::UNDEFINED;
    shell::UICanvasLayer* _layer = nullptr;
    std::string _viewError;
    std::vector<UILinkKey> _linkedKeys;
    /// Owns the delayed back and the delayed displayed mark, which end with the hide.
    Lifeline _delayedSteps;
    bool _isDisplayed = false;
    bool _isMediated = false;
    bool _viewWasAdd = false;
    bool _isGoingBack = false;
};

/// Gives a window mediator the classes of its view and its data.
template <class TView, class TData = WindowData, class Base = BaseWindowMediator>
class WindowMediatorOf : public shell::MediatorOf<TView, Base> {
public:
    using shell::MediatorOf<TView, Base>::MediatorOf;

    /// Null without data, or with data of another class.
    std::shared_ptr<TData> Data() const { return std::dynamic_pointer_cast<TData>(this->_data); }
};

}  // namespace hv::ui

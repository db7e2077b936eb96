#pragma once

#include "ui/windows/composite/ContainerWindow.hpp"

namespace hv::ui {

class AsyncLoadView : public ContainerWindowView {
public:
    std::string PrefabName;
};

/// The root of a child template.
class AcyncLoadChildView : public Component {};

/// Binds the body of an AsyncLoadMediator's window.
class AsyncLoadChildMediator : public virtual Injectable, public Tracked {
public:
    virtual void Mediate(AcyncLoadChildView& view);
    virtual void UnMediate() { _mediated = false; }
    virtual void Show() {}
    virtual void Hide() {}

    bool Mediated() const { return _mediated; }
    const Handle<AcyncLoadChildView>& View() const { return _view; }

    OneListener<bool> ACTIVE_SPINNER;
    Handle<AsyncLoadView> ParentView;
    WindowDataPtr WindowData;

protected:
    /// Its own view is off meanwhile.
    void SetShowSpinner(bool show);

private:
    Handle<AcyncLoadChildView> _view;
    bool _mediated = false;
};

/// A window whose body is a template of its own, loaded at the first show.
class AsyncLoadMediatorBase : public ContainerWindowMediator {
public:
    /// A window that waits for the server starts with the spinner, and shows its child only when its own show ends.
    AsyncLoadMediatorBase(std::string childPrefabName, bool isWaitingRequestFromServer)
        : _prefabName(std::move(childPrefabName)), _isWaitingRequestFromServer(isWaitingRequestFromServer) {}

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void ShowEnd() override;
    void HideStart() override;

protected:
    virtual std::shared_ptr<AsyncLoadChildMediator> CreateChild() const = 0;
    /// The child's view is off meanwhile.
    void SetShowSpinner(bool show);

private:
    void LoadChild();
    void ShowChild();

    std::string _prefabName;
    bool _isWaitingRequestFromServer;
    std::shared_ptr<AsyncLoadChildMediator> _childMediator;
};

template <std::derived_from<AsyncLoadView> TView, class TData, std::derived_from<AsyncLoadChildMediator> TChild>
class AsyncLoadMediator : public WindowMediatorOf<TView, TData, AsyncLoadMediatorBase> {
public:
    using WindowMediatorOf<TView, TData, AsyncLoadMediatorBase>::WindowMediatorOf;

private:
    std::shared_ptr<AsyncLoadChildMediator> CreateChild() const override { return std::make_shared<TChild>(); }
};

}  // namespace hv::ui

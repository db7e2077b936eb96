#pragma once

#include <memory>
#include <string>

#include "framework/injection/IDisposable.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/scene/Component.hpp"

namespace hv::shell {

/// Binds one view to the managers. It may be unmapped from inside its own handlers, so whoever calls into it from a
/// registry holds a `MediatorPtr` for the call.
class IMediator : public virtual Injectable,
                  public Tracked,
                  public IDisposable,
                  public std::enable_shared_from_this<IMediator> {
public:
    /// The target is set before `Mediate` and cleared after `UnMediate`.
    virtual void Mediate() = 0;
    virtual void UnMediate() = 0;
    void Dispose() override {}

    /// The view, of whatever class. `MediatorOf` adds the typed form.
    const Handle<Component>& TargetComponent() const { return _target; }
    void SetTarget(Handle<Component> target) { _target = target; }

private:
    Handle<Component> _target;
};

using MediatorPtr = std::shared_ptr<IMediator>;

/// A mediator of one class of view: `class MapMediator : public MediatorOf<MapView>`.
template <class View, class Base = IMediator>
class MediatorOf : public Base {
public:
    using ViewClass = View;
    using Base::Base;

    /// Empty while there is no view, or one of another class.
    Handle<View> Target() const { return this->TargetComponent().template As<View>(); }
};

/// A window is not mediated by its provider: it is told when its view is there, and the window system does the rest.
class IWindowMediator : public IMediator {
public:
    virtual bool IsDisplayed() const = 0;
    virtual bool IsMediated() const = 0;

    /// The target has been set.
    virtual void InvokeMediated() = 0;
    /// No target will come: the template failed to load, is faulty, or lacks the view.
    virtual void InvokeViewFailed(const std::string& error) = 0;
};

/// A mediator whose view arrives on the NOTIFICATION layer.
class INotificationMediator : public IMediator {};

/// Tells a HUD whether it is wanted in the current game state.
class IStatePrefabTargetProvider {
public:
    virtual ~IStatePrefabTargetProvider() = default;

    virtual bool IsContainsState() const = 0;
};

class IHUDMediator : public IMediator {
public:
    /// `Show` follows `Mediate` and every reactivation; `Hide` follows every deactivation and precedes `UnMediate`.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Handle<IStatePrefabTargetProvider> StatePrefabTargetProvider;
};

}  // namespace hv::shell

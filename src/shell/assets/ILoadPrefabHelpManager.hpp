#pragma once

#include <memory>
#include <string>

#include "framework/injection/Injector.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::shell {

class IAsyncSprite;
class PrefabResult;
enum class PrefabPriority;

/// Loads a template or a sprite with a callback that also comes when it is there already, and builds a view with its
/// mediator from a loaded template.
class ILoadPrefabHelpManager : public virtual Injectable {
public:
    using PrefabCallback = Delegate<void(shell::PrefabResult&)>;
    using SpriteCallback = Delegate<void(shell::IAsyncSprite&)>;
    using ObjectCallback = Delegate<void(SceneObject&)>;

    /// The handle, from which a user that is done before it has loaded takes its callback back.
    virtual std::shared_ptr<shell::PrefabResult> LoadPrefab(const std::string& name, PrefabCallback callback,
                                                            shell::PrefabPriority priority) = 0;
    virtual void LoadSprite(const std::string& name, SpriteCallback callback) = 0;

    /// Instantiates the loaded template, tells `instantiateCallback` of the object, mediates a new TMediator with
    /// its TView, tells `viewCallback` of the view and returns the mediator. Either callback may be empty.
    template <class TMediator, class TView>
    std::shared_ptr<TMediator> InitView(shell::PrefabResult& prefab, const ObjectCallback& instantiateCallback,
                                        const Delegate<void(TView&)>& viewCallback) {
        SceneObject& object = Instantiate(prefab);
        if (instantiateCallback) instantiateCallback(object);
        auto mediator = Injector().template Make<TMediator>();
        TView& view = object.RequireComponent<TView>();
        mediator->SetTarget(&view);
        mediator->Mediate();
        if (viewCallback) viewCallback(view);
        return mediator;
    }

    /// The view alone; `instantiateCallback` runs as a task of its own.
    template <class TView>
    TView& InitView(shell::PrefabResult& prefab, ObjectCallback instantiateCallback,
                    const Delegate<void(TView&)>& viewCallback) {
        SceneObject& object = Instantiate(prefab);
        if (instantiateCallback) ScheduleCallback(object, std::move(instantiateCallback));
        TView& view = object.RequireComponent<TView>();
        if (viewCallback) viewCallback(view);
        return view;
    }

protected:
    virtual SceneObject& Instantiate(shell::PrefabResult& prefab) = 0;
    virtual IInjector& Injector() = 0;
    virtual void ScheduleCallback(SceneObject& object, ObjectCallback callback) = 0;
};

}  // namespace hv::shell

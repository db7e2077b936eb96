#pragma once

#include "shell/assets/IPrefabManager.hpp"
#include "shell/mediation/MediatorProviders.hpp"

namespace hv::shell {

/// A target provider whose view is the root component of an instance of a template.
class PrefabTargetProvider : public IMediatorProvider {
public:
    explicit PrefabTargetProvider(std::string prefabPath) : _prefabPath(std::move(prefabPath)) {}

    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;
    /// Unmediates, and destroys every instance of the template.
    void UnProvide() override;

    const std::string& PrefabPath() const { return _prefabPath; }
    const MediatorPtr& Mediator() const { return _mediator; }
    const Handle<Component>& Target() const { return _target; }

protected:
    virtual bool SyncLoad() const { return true; }

    /// The view exists, and the mediator does not have it yet.
    virtual void OnSetTarget(Component&) {}
    /// The mediator has its target.
    virtual void StartMediating(IMediator& mediator) { mediator.Mediate(); }
    virtual void StopMediating(IMediator& mediator) { mediator.UnMediate(); }
    /// The template failed to load, is faulty, or lacks the view. The mediator stays without one.
    virtual void OnError(const std::string& error);
    virtual void ReleaseTemplate(PrefabResult& prefab, SceneObject* instance) { prefab.Unload(true); }

    Inject<IPrefabManager> _prefabManager{this};

private:
    void OnLoaded(PrefabResult& prefab);

    std::string _prefabPath;
    ViewType _viewType;
    MediatorPtr _mediator;
    PrefabResultPtr _prefab;
    Handle<SceneObject> _instance;
    Handle<Component> _target;
};

}  // namespace hv::shell

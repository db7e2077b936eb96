#pragma once

#include "framework/injection/Injector.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "ui/widgets/SpinnerDelay.hpp"
#include "ui/windows/BaseWindowMediator.hpp"

namespace hv::ui {

/// A window that takes its content from other templates, and has a spinner for while that content waits.
class ContainerWindowView : public BaseWindowView {
public:
    bool ShowSpinner() const { return _spinner && _spinner->ActiveSelf(); }
    void SetShowSpinner(bool show);

    Handle<SceneObject> Container;

    /// Those of BaseWindowView, and container, spinner.
    static void Describe(Fields<ContainerWindowView>& f);

private:
    Handle<SceneObject> _spinner;
};

class ContainerWindowMediator : public BaseWindowMediator {
public:
    void UnMediate() override;

protected:
    /// The spinner appears only when it is still wanted after half a second.
    void RequestSpinner(bool show);
    /// An instance under the view's container, which lasts until the window is unmediated. Null when the load failed.
    SceneObject* AddContent(shell::PrefabResult& prefab);

    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IInjector> _injector{this};

private:
    Handle<ContainerWindowView> ContainerView() const { return View().As<ContainerWindowView>(); }

    Inject<ITimer> _timer{this};
    SpinnerDelay _spinnerDelay;
    std::vector<Handle<SceneObject>> _contents;
};

}  // namespace hv::ui

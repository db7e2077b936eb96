/*
 * Places instantiated prefabs under the view's container and keeps their handles until mediation
 * ends, and shows the spinner through a delay but hides it at once.
 */
#include "ui/windows/composite/ContainerWindow.hpp"

#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

void ContainerWindowView::SetShowSpinner(bool show) { UIUtils::SetActive(_spinner, show); }

void ContainerWindowView::Describe(Fields<ContainerWindowView>& f) {
    f.Base<BaseWindowView>();
    f("container", &ContainerWindowView::Container).Required();
    f("spinner", &ContainerWindowView::_spinner);
}

void ContainerWindowMediator::UnMediate() {
    BaseWindowMediator::UnMediate();
    _spinnerDelay.Cancel();
    // The list is emptied before the loop, so it no longer offers handles to content that is being
    // destroyed.
    for (const Handle<SceneObject>& content : std::exchange(_contents, {})) {
        if (content) content->Destroy();
    }
}

void ContainerWindowMediator::RequestSpinner(bool show) {
    if (show) return _spinnerDelay.Start(*_timer, {this, [this] { ContainerView()->SetShowSpinner(true); }});
    // Without this a pending start could still show the spinner after it was hidden.
    _spinnerDelay.Cancel();
    ContainerView()->SetShowSpinner(false);
}

SceneObject* ContainerWindowMediator::AddContent(shell::PrefabResult& prefab) {
    if (!prefab.IsCompleted() || prefab.IsError()) return nullptr;
    SceneObject& content = prefab.Instantiate(ContainerView()->Container.Get());
    prefab.Unload(false);
    _contents.push_back(content);
    return &content;
}

}  // namespace hv::ui

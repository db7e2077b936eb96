/*
 * Loads the body of a window from a separate template and drives the child mediator that binds it.
 * Mediate makes the child mediator, ShowStart loads the template if the child has no view yet, and
 * ShowChild passes the data on and shows the child, at once or, for a window that waits for the
 * server, from ShowEnd. UnMediate gives the child mediator up, so Mediate has to run before
 * another show.
 */
#include "ui/windows/composite/AsyncLoadWindow.hpp"

#include "framework/injection/Injector.hpp"
#include "platform/core/Frame.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

HV_COMPONENT(AsyncLoadView);
HV_COMPONENT(AcyncLoadChildView);

void AsyncLoadChildMediator::Mediate(AcyncLoadChildView& view) {
    _view = view;
    _mediated = true;
}

void AsyncLoadChildMediator::SetShowSpinner(bool show) {
    ACTIVE_SPINNER.Invoke(show);
    UIUtils::SetActive(_view, !show);
}

void AsyncLoadMediatorBase::Mediate() {
    ContainerWindowMediator::Mediate();
    _childMediator = CreateChild();
    _injector->Inject(*_childMediator);
    View().As<AsyncLoadView>()->PrefabName = _prefabName;
}

void AsyncLoadMediatorBase::UnMediate() {
    ContainerWindowMediator::UnMediate();
    if (_childMediator->Mediated()) {
        _childMediator->ACTIVE_SPINNER.RemoveAll(this);
        _childMediator->UnMediate();
    }
    // The move leaves _childMediator null, which is why HideStart tests the pointer.
    Frame::KeepUntilEnd(std::move(_childMediator));
}

void AsyncLoadMediatorBase::ShowStart() {
    ContainerWindowMediator::ShowStart();
    if (!_childMediator->View()) LoadChild();
    if (_isWaitingRequestFromServer) {
        SetShowSpinner(true);
    } else {
        ShowChild();
    }
}

void AsyncLoadMediatorBase::ShowEnd() {
    ContainerWindowMediator::ShowEnd();
    // This does not end the spinner: the child or a derived class has to call
    // SetShowSpinner(false).
    if (_isWaitingRequestFromServer) ShowChild();
}

void AsyncLoadMediatorBase::HideStart() {
    ContainerWindowMediator::HideStart();
    if (_childMediator && _childMediator->Mediated()) _childMediator->Hide();
}

void AsyncLoadMediatorBase::SetShowSpinner(bool show) {
    RequestSpinner(show);
    UIUtils::SetActive(_childMediator->View(), !show);
}

void AsyncLoadMediatorBase::LoadChild() {
    SceneObject* child = AddContent(*_prefabManager->Get(View().As<AsyncLoadView>()->PrefabName, true));
    // Without content the child stays unmediated, so ShowChild does nothing and the next ShowStart
    // tries to load again.
    if (!child) return;
    _childMediator->Mediate(child->RequireComponent<AcyncLoadChildView>());
    _childMediator->ACTIVE_SPINNER.Add(this, &AsyncLoadMediatorBase::RequestSpinner);
}

void AsyncLoadMediatorBase::ShowChild() {
    if (!_childMediator->Mediated()) return;
    _childMediator->WindowData = _data;
    _childMediator->ParentView = View().As<AsyncLoadView>();
    _childMediator->Show();
}

}  // namespace hv::ui

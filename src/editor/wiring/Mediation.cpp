/*
 * Pairs views with mediators over their lifetime. A waking view looks for a host among its
 * parents, and the host passes it to the binder, which makes the mediator, injects it and calls
 * OnRegister; destruction takes the reverse path through Detach. The binder's map owns the
 * mediators, and a view's host pointer is set only while it has an entry there.
 */
#include "editor/wiring/Mediation.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::editor {

HV_COMPONENT(EditorView);

void EditorView::Awake() {
    // A view that wakes before its root has a context is attached by the root when the context starts.
    if (auto* host = Object().GetComponentInParent<IMediationHost>()) host->ViewAwake(*this);
}

void EditorView::OnDestroy() {
    // The pointer is emptied before the call, and Clear empties it too, so a view that outlives
    // the bindings calls nobody.
    if (IMediationHost* host = std::exchange(_host, nullptr)) host->ViewDestroyed(*this);
}

void MediatorBase::StopListening() {
    for (const std::function<void()>& unlisten : std::exchange(_unlisten, {})) unlisten();
}

MediationBinder::~MediationBinder() { Clear(); }

void MediationBinder::Attach(EditorView& view, IMediationHost& host) {
    if (_mediators.contains(&view)) return;
    // Looks up the exact dynamic class: a view derived from a bound class needs a binding of its
    // own.
    const auto binding = _bindings.find(std::type_index(typeid(view)));
    if (binding == _bindings.end()) {
        if (!view.ExpectsMediator()) return;
        Console::Warning("The editor's view {} has no mediator bound", ComponentName(typeid(view)));
        return;
    }
    view._host = &host;
    // The entry is made even when the factory is null, which marks a view bound without a mediator
    // as attached.
    std::unique_ptr<MediatorBase>& slot = _mediators[&view];
    if (!binding->second) return;
    slot = binding->second(view);
    MediatorBase& mediator = *slot;
    _injector.Inject(mediator);
    mediator.OnRegister();
}

void MediationBinder::AttachAll(SceneObject& root, IMediationHost& host) {
    // Views of inactive objects have not woken; they are attached when they do.
    for (EditorView* view : root.GetComponentsInChildren<EditorView>(Inactive::Skip)) Attach(*view, host);
}

void MediationBinder::Detach(EditorView& view) {
    const auto found = _mediators.find(&view);
    if (found == _mediators.end()) return;
    // Taken out of the map before OnRemove runs, so a nested Detach of the same view finds
    // nothing.
    std::unique_ptr<MediatorBase> mediator = std::move(found->second);
    _mediators.erase(found);
    view._host = nullptr;
    if (!mediator) return;
    mediator->OnRemove();
    mediator->StopListening();
}

void MediationBinder::Clear() {
    // Starts again from begin() each round, since OnRemove may attach or detach other views and
    // invalidate an iterator.
    while (!_mediators.empty()) {
        auto& [view, mediator] = *_mediators.begin();
        const_cast<EditorView*>(view)->_host = nullptr;
        std::unique_ptr<MediatorBase> owned = std::move(mediator);
        _mediators.erase(_mediators.begin());
        if (owned) {
            owned->OnRemove();
            owned->StopListening();
        }
    }
}

MediatorBase* MediationBinder::MediatorOf(const EditorView& view) const {
    const auto found = _mediators.find(&view);
    return found == _mediators.end() ? nullptr : found->second.get();
}

int MediationBinder::MediatorCount() const {
    return static_cast<int>(std::ranges::count_if(_mediators, [](const auto& each) { return each.second != nullptr; }));
}

}  // namespace hv::editor

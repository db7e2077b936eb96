/*
 * Builds the editor's injector, signal hub and two binders, and takes them through start and
 * tear-down, each guarded by a flag. Start fills the binders from the tables and then attaches
 * mediators; from then until tear-down, views that wake are attached through ViewAwake. The
 * destructor tears down too, so an explicit call is optional.
 */
#include "editor/wiring/Context.hpp"

namespace hv::editor {

BaseVeliskContext::BaseVeliskContext()
    : _signals(std::make_shared<SignalHub>()),
      _commandBinder(std::make_shared<CommandBinder>(_injector, *_signals)),
      _mediationBinder(std::make_shared<MediationBinder>(_injector)) {
    _injector.Map<SignalHub>().ToValue(_signals);
    _injector.Map<CommandBinder>().ToValue(_commandBinder);
    _injector.Map<MediationBinder>().ToValue(_mediationBinder);
}

BaseVeliskContext::~BaseVeliskContext() { TearDown(); }

BaseVeliskContext& BaseVeliskContext::Start(SceneObject* contextView) {
    if (_started) return *this;
    _started = true;
    RegisterMappings();
    MapMappings();
    if (contextView) _mediationBinder->AttachAll(*contextView, *this);
    // Comes last, so that the mediators attached above can already be listening.
    RaiseStartSignal();
    return *this;
}

void BaseVeliskContext::MapMappings() {
    for (const auto& mapping : _modelsMappings) mapping->Map();
    for (const auto& mapping : _servicesMappings) mapping->Map();
    for (const auto& mapping : _viewsMappings) mapping->Map();
    for (const auto& mapping : _commandsMappings) mapping->Map();
}

void BaseVeliskContext::ViewAwake(EditorView& view) {
    if (_started && !_tornDown) _mediationBinder->Attach(view, *this);
}

void BaseVeliskContext::ViewDestroyed(EditorView& view) { _mediationBinder->Detach(view); }

void BaseVeliskContext::TearDown() {
    if (std::exchange(_tornDown, true)) return;
    // Mediators go while the signal hub and the injector still exist, because OnRemove may use
    // both.
    _mediationBinder->Clear();
    _commandBinder->Clear();
    _injector.Dispose();
}

}  // namespace hv::editor

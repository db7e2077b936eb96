/*
 * Runs the catalogue and sprite services as asynchronous commands. Each one retains itself, hands
 * the service a progress callback and a completion, and releases itself when the completion
 * arrives. Both callbacks carry a life token, because they can arrive after the command is gone.
 */
#include "editor/field/CatalogueCommands.hpp"

#include "editor/base/OperationReport.hpp"
#include "editor/document/FieldSignals.hpp"

namespace hv::editor {
namespace {

/// Passes a service's progress on to the overlay while the command lives.
template <class C>
ProgressCallback Forwarding(C& command, SignalHub& hub) {
    // The token is that of the command, not of the hub. The hub is held by reference and has to
    // outlive the callback.
    return [&hub, life = command.Life()](const std::string& status, float percent) {
        if (life.IsAlive()) hub.Get<ContiniousOperationProgressChangedSignal>().Dispatch(status, percent);
    };
}

}  // namespace

void LoadElementsMetaCommand::Execute() {
    // Comes before the service call, since a service may run its completion before `LoadAll`
    // returns.
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Meta"), 0.0f);
    _catalogue->LoadAll(Forwarding(*this, *_hub), [this, life = Life()] {
        if (!life.IsAlive()) return;
        // Listeners hear that the catalogue is loaded before the release. `ElementsMetaService`
        // also completes when it finds no files, so this point is reached with an empty catalogue
        // as well.
        Raise<ElementsMetaLoadedSignal>();
        Release();
    });
}

void SaveElementsMetaCommand::Execute() {
    Retain();
    _catalogue->SaveAll(Forwarding(*this, *_hub), [this, life = Life()] {
        if (life.IsAlive()) Release();
    });
}

void LoadSpritesCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Sprites"), 0.0f);
    _sprites->LoadAll(Forwarding(*this, *_hub), [this, life = Life()] {
        if (life.IsAlive()) Release();
    });
}

}  // namespace hv::editor

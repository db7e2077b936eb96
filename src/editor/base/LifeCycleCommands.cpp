/*
 * Ends a chain with the ready signal, or holds it by checking the clock on each update signal.
 */
#include "editor/base/LifeCycleCommands.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {

void LevelEditorReadyCommand::Execute() { Raise<LevelEditorReadySignal>(); }

void AsyncWaitCommand::Execute() {
    Retain();
    _deadline = Time::Now() + WaitSeconds;
    SignalOf<UpdateSignal>().AddListener(this, [this] {
        // Started at 10.0, the wait still holds at exactly 12.0 and ends on the first later frame.
        if (Time::Now() <= _deadline) return;
        // Stops listening first, so that no later frame can release the command again.
        SignalOf<UpdateSignal>().RemoveListener(this);
        Release();
    });
}

}  // namespace hv::editor

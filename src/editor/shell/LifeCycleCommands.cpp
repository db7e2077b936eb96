/*
 * Runs three small shell steps: disposing the remote storage when there is one, announcing
 * readiness, and a wait checked on each update signal.
 */
#include "editor/shell/LifeCycleCommands.hpp"

#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/shell/ShellSignals.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {

void DisposeRemoteStorageCommand::Execute() {
    if (IRemoteStorageService* remote = _remote.Get()) remote->Dispose();
}

void LevelEditorReadyCommand::Execute() { Raise<LevelEditorReadySignal>(); }

void AsyncWaitCommand::Execute() {
    Retain();
    _deadline = Time::Now() + WaitSeconds;
    SignalOf<UpdateSignal>().AddListener(this, [this] {
        if (Time::Now() <= _deadline) return;
        // Unsubscribed before the release, so later updates do not call the finished command
        // again.
        SignalOf<UpdateSignal>().RemoveListener(this);
        Release();
    });
}

}  // namespace hv::editor

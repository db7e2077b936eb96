/*
 * Takes and releases two named locks in the remote store, one for a sync and one for a sorting
 * period. Each command retains itself, shows its progress and asks the lock service; the answer
 * comes in a callback that ends the command. The sync commands fail when they are refused, while
 * the sorting commands report the result and release either way.
 */
#include "editor/vcs/LockCommands.hpp"

#include <chrono>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {
namespace {

/// The name locks are taken and released under; empty for nobody signed in.
std::string AuthorOf(const AuthModel& auth) {
    const auto user = auth.ActiveUser();
    return user ? user->Name : std::string{};
}

OperationReport Report(bool success, const char* description, const std::string& error) {
    return success ? OperationReport(OperationResultStatus::Success, description, "Successful!")
                   : OperationReport(OperationResultStatus::Failed, description, error);
}

}  // namespace

void RequestVCSLockCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Requesting VCS Lock"), 50.0F);
    _locks->Lock(
        VCSSyncLock, AuthorOf(*_auth), std::chrono::minutes(15),
        [this, life = Life()](bool success, const std::string& error, DateTime) {
            // The answer may come after the command is gone, so the life token is tested before
            // any member is touched.
            if (!life.IsAlive()) return;
            if (success) return Release();
            // The progress is closed and the abort and its report go out before Fail ends the
            // command.
            Raise<ContiniousOperationCompletedSignal>();
            Raise<VCSChangesAbortedSignal>();
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Sync Start", error));
            Fail();
        });
}

void RequestVCSUnlockCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Requesting VCS Unlock"), 50.0F);
    Attempt();
}

void RequestVCSUnlockCommand::Attempt() {
    ++_attempts;
    _locks->UnLock(VCSSyncLock, AuthorOf(*_auth), [this, life = Life()](bool success, const std::string& error) {
        if (!life.IsAlive()) return;
        if (success) return Release();
        // Counts the attempts already made: with Attempts at 3, the first and second failures plan
        // another try and the third is reported.
        if (_attempts < Attempts) {
            _retryAt = Time::Now() + PauseSeconds;
            // The pause is waited out by looking at the clock on each update, without blocking the
            // editor.
            SignalOf<UpdateSignal>().AddListener(this, [this] {
                if (Time::Now() < _retryAt) return;
                // The listener goes before the new attempt, so one pause starts one attempt and a
                // further failure can add its listener afresh.
                SignalOf<UpdateSignal>().RemoveListener(this);
                Attempt();
            });
            return;
        }
        Raise<ContiniousOperationCompletedSignal>();
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Sync Finish", error));
        Fail();
    });
}

void RequestStartLevelsSortingCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Requesting \nsorting lock"), 50.0F);
    const auto duration = std::chrono::minutes(_configs->GetLevelEditorConfig().SortingLockTimeout);
    _locks->Lock(LevelBlocksSortingLock, AuthorOf(*_auth), duration,
                 [this, life = Life()](bool success, const std::string& error, DateTime endTime) {
                     if (!life.IsAlive()) return;
                     Raise<ReportOperationSignal>(Report(success, "Complete sorting", error));
                     // Passes on the end time that the lock service gave, not one worked out from
                     // the requested duration.
                     if (success) Raise<SortingBlockLevelsStartedSignal>(endTime.UnixSeconds());
                     Release();
                 });
}

void RequestCompleteLevelsSortingCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Requesting \nsorting unlock"), 50.0F);
    _locks->UnLock(LevelBlocksSortingLock, AuthorOf(*_auth),
                   [this, life = Life()](bool success, const std::string& error) {
                       if (!life.IsAlive()) return;
                       Raise<ReportOperationSignal>(Report(success, "Complete sorting", error));
                       if (success) Raise<SortingBlockLevelsCompletedSignal>();
                       Release();
                   });
}

}  // namespace hv::editor

/*
 * Brings published level folders in step between the store and local storage, as chains of
 * callbacks in which a failed step ends the chain. The commands share Transfer, which lists the
 * changed files, marks the winning side, has them resolved and reports the outcome. PublishUtils
 * runs a similar chain outside the command system: it loads the config, lists, resolves, then
 * installs each level file as built-in. Commands stay alive through Retain and Release, the
 * stand-alone pull through a shared context that its callbacks hold.
 */
#include "editor/publishing/PublishTransfers.hpp"

#include <memory>

#include "editor/base/IncomingFiles.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/publishing/PublishingCommands.hpp"
#include "editor/remote/IStorageSyncService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/sheets/Task.hpp"

namespace hv::editor {
namespace {

// A file missing on either side counts as different. Those tests come first, so the checksums are
// read only when both sides exist.
bool Differs(const FileStateDTO& file) {
    return !file.localFile || !file.remoteFile || file.localFile->Checksum != file.remoteFile->Checksum;
}

}  // namespace

void PublishedFolderTransferCommand::Transfer(const std::string& folder, Direction direction,
                                              const std::string& description) {
    // The answers may come after Execute has returned, so the command holds itself until Release.
    // Each path through the callbacks that finds it alive must reach Release exactly once, or the
    // command would stay held.
    Retain();
    _sync->RequestChangedFiles(folder, [this, life = Life(), folder, direction, description](
                                           bool success, const std::string& error, const FileChanges& found) {
        // The callback holds a plain this, so the life token is checked before any member is
        // touched.
        if (!life.IsAlive()) return;
        if (!success) {
            Raise<ReportOperationSignal>(
                OperationReport(OperationResultStatus::Failed, description, "Failed: " + error));
            return Release();
        }
        // The list arrives as const, so the winning side is marked on a copy.
        FileChanges changes = found;
        for (auto& [file, status] : changes) {
            // On a push, a file that is only on the device or differs on both sides becomes Local.
            // One that only the store has keeps the status it came with, as do files with equal
            // checksums. A pull mirrors this with Remote.
            if (direction == Direction::Push && file->localFile && Differs(*file)) status = VCSChangesStatus::Local;
            if (direction == Direction::Pull && file->remoteFile && Differs(*file)) status = VCSChangesStatus::Remote;
        }
        _sync->ResolveChangedFiles(
            folder, changes, IncomingFiles::RefusalAsLevel,
            [this, life, description](bool resolved, const std::string& why,
                                      const IStorageSyncService::Resolution& resolution) {
                if (!life.IsAlive()) return;
                for (const IStorageSyncService::StandIn& standIn : resolution.standIns) {
                    Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, description,
                                                                 IStorageSyncService::StandInText(standIn)));
                }
                Raise<ReportOperationSignal>(
                    resolved ? OperationReport(OperationResultStatus::Success, description, "Successful")
                             : OperationReport(OperationResultStatus::Failed, description, "Failed: " + why));
                // Last, after the final use of the command's members.
                Release();
            });
    });
}

void PullPublishedLevelsCommand::Execute() {
    Transfer(_configs->GetLevelEditorConfig().PublishedLevelsPath, Direction::Pull, "Publish Levels");
}

void PullPublishedLinearLevelsCommand::Execute() {
    Transfer(_configs->GetLevelEditorConfig().PublishedLinearLevelsPath, Direction::Pull, "Publish Linear Levels");
}

void PushPublishedLevelsCommand::Execute() {
    Transfer(_configs->GetLevelEditorConfig().PublishedLevelsPath, Direction::Push, "Publish Levels");
}

void PushPublishedLinearLevelsCommand::Execute() {
    Transfer(_configs->GetLevelEditorConfig().PublishedLinearLevelsPath, Direction::Push, "Publish Linear Levels");
}

// The stand-alone pull

namespace {

/// The services that the pull needs, bound once each, for one call.
class PublishUtilsContext final : public BaseVeliskContext {
public:
    // Started from this class's own constructor, where virtual calls already reach the overrides
    // below; from a base constructor they would not. TearDown sits in this destructor for the same
    // reason.
    PublishUtilsContext() { Start(nullptr); }
    ~PublishUtilsContext() override { TearDown(); }

    template <class T>
    T& Get() {
        return InjectionBinder().Require<T>();
    }

protected:
    // Left empty, so no start signal goes out: the context exists only to hand out services.
    void RaiseStartSignal() override {}
    void RegisterMappings() override { RegisterServicesMapping<Services>(); }

private:
    struct Services final : ServicesMappingBase {
        using ServicesMappingBase::ServicesMappingBase;
        // Singletons matter here: the config service that Load fills must be the same object that
        // is asked for the config afterwards.
        void Map() override {
            injectionBinder.Map<ILocalStorageService>().ToSingleton<LocalStorageService>();
            injectionBinder.Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
            injectionBinder.Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
            injectionBinder.Map<IStorageSyncService>().ToSingleton<StorageSyncService>();
        }
    };
};

// Holds the container of the latest call. A newer call replaces it, while the older chain lives on
// through the pointers its callbacks captured.
PerRun<std::shared_ptr<PublishUtilsContext>> running;

/// Lets the call's container go once its last callback has returned.
Routine Dispose(std::shared_ptr<PublishUtilsContext> context) {
    // The chain ends inside a callback of one of the container's own services. Waiting a frame
    // lets that call return before the services are destroyed.
    co_await NextFrame();
    // A newer pull may have put its own container here in the meantime; that one must stay.
    if (*running == context) running->reset();
}

}  // namespace

void PublishUtils::PullPublishedLevelsToStreamingAssets(Progress progressCallback, Done doneCallback) {
    auto context = std::make_shared<PublishUtilsContext>();
    *running = context;
    const auto progress = [progressCallback = std::move(progressCallback)](const std::string& text, float percent) {
        if (progressCallback) progressCallback(text, percent);
    };
    // The single way out of the chain, for success and failure alike: it logs an error, tells the
    // caller and only then schedules the container's release. Every step that stops early must go
    // through it, or the caller would never hear back and the container would stay in running.
    const auto finish = [context, doneCallback = std::move(doneCallback)](bool success, const std::string& error) {
        if (!success) DebugLogger::LogError(error);
        if (doneCallback) doneCallback(success, error);
        Ravelstone::ThirdPary::Task::Create(Dispose(context));
    };
    progress("Load editor config", 10);
    context->Get<ILevelEditorConfigsService>().Load([context, progress, finish] {
        const LevelEditorConfigDTO config = context->Get<ILevelEditorConfigsService>().GetLevelEditorConfig();
        const std::string folder = config.PublishedLinearLevelsPath;
        progress("Request changed files", 30);
        IStorageSyncService& sync = context->Get<IStorageSyncService>();
        sync.RequestChangedFiles(folder, [context, folder, progress, finish](bool success, const std::string& error,
                                                                             const FileChanges& changes) {
            if (!success) return finish(false, error);
            progress("Resolve changed files", 60);
            // The changes go on with the statuses they came with; unlike in Transfer, no side is
            // marked as the winner here.
            context->Get<IStorageSyncService>().ResolveChangedFiles(
                folder, changes, IncomingFiles::RefusalAsLevel,
                [context, folder, progress, finish](bool resolved, const std::string& why,
                                                    const IStorageSyncService::Resolution&) {
                    if (!resolved) return finish(false, why);
                    progress("Collect files to copy", 80);
                    // The pattern takes names such as level12.json and leaves other files in the
                    // folder alone.
                    context->Get<ILocalStorageService>().GetFiles(
                        folder, "level*.json",
                        [finish](bool listed, const std::string& problem, const std::vector<std::string>& files) {
                            if (!listed) return finish(false, problem);
                            std::string failures;
                            for (const std::string& file : files) {
                                const std::filesystem::path path(file);
                                std::string failure;
                                // One failed file does not stop the rest, and files already
                                // installed stay. The added line break keeps the list non-empty
                                // even if a failure brings no text, so it still counts below. A
                                // folder without matching files ends as a success.
                                if (!InstallBuiltInLevel(path, "Json", failure)) failures += failure + "\n";
                            }
                            if (!failures.empty()) return finish(false, failures);
                            DebugLogger::Log("Pull published levels complete!");
                            finish(true, "");
                        });
                });
        });
    });
}

}  // namespace hv::editor

/*
 * Builds a complete editor context around a test's server: real storage, locks, sync and library
 * services, with settings that point at that server and a local profile folder of its own. The
 * constructor binds the services, starts the context, attaches the operation counters and signs
 * the user in, in that order. The remaining functions let tests make level text, place and read
 * working copies, and turn the reports into text that is easy to compare.
 */
#include "tests/editor/support/StoreContext.hpp"

#include "editor/base/FolderManifest.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/LevelBlocksCommandsMapping.hpp"
#include "editor/composition/LevelCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/vcs/VCSCommandsMapping.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/support/LibraryLayout.hpp"

namespace hv::editor::test {

// The storage is built from both scratch folders, which the class declares before it so that they
// exist by then.
StoreContext::StoreContext(const hv::test::SftpServer& server, const std::string& userName)
    : _storage(std::make_shared<LocalStorageService>(_profile.Path(), _shipped.Path())) {
    // A reference into the shared settings object, so these lines change what the bound settings
    // service holds.
    LevelEditorConfigDTO& config = _configs->config;
    config.SMTP = StoreSettings(server);
    UseTestLibraryLayout(config);
    config.SortingLockTimeout = 30;
    // Made below the server's root, not in the profile. The names must match those that
    // UseTestLibraryLayout sets.
    for (const char* folder : {"WorkingCopy", "Published", "Linear", "Blocks"})
        std::filesystem::create_directories(server.Root() / folder);

    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToValue(std::shared_ptr<ILevelEditorConfigsService>(_configs));
    InjectionBinder().Map<IRemoteStorageService>().ToSingleton<SFTPRemoteStorageService>();
    InjectionBinder().Map<IRemoteLocksService>().ToSingleton<RemoteLocksService>();
    InjectionBinder().Map<IStorageSyncService>().ToSingleton<StorageSyncService>();
    InjectionBinder().Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    InjectionBinder().Map<IRuntimeSheetsService>().ToSingleton<RuntimeSheetsService>();
    InjectionBinder().Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    // Runs after the services are bound and in the body of the constructor, where this class's own
    // overrides are already in force.
    Start(nullptr);

    // Attached after Start, so operations during the start are not counted. IsBusy reads both
    // counters: with two started and one completed it holds.
    _started = Count<ContiniousOperationStartedSignal>();
    _completed = Count<ContiniousOperationCompletedSignal>();
    AuthModel& auth = Get<AuthModel>();
    const User user(userName);
    auth.AddUser(user);
    // Permissions and sign-in refer to the user by GUID, so the user is added first.
    auth.SetUserPermissions(user.GUID, static_cast<int32_t>(AuthPermissions::All));
    auth.SetActiveUser(user.GUID);
}

void StoreContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterViewsMapping<ViewsMapping>();
    RegisterCommandsMapping<LevelBlocksCommandsMapping>();
    RegisterCommandsMapping<LevelCommandsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<VCSCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
}

// The move count is the only change to a fresh nine by nine level, so texts made with different
// counts differ.
std::string PlayableLevel(int moves) {
    LevelConfigDTO level = LevelFactory::CreateLevel(9, 9);
    level.Moves->Basic = moves;
    return level.ToJson();
}

std::string StoreContext::LastReport() {
    // Keeps its own list while it reads the last entry; back() needs the check for an empty list
    // before it.
    const std::vector<OperationReport> reports = Reports();
    if (reports.empty()) return "none";
    return reports.back().Description + " / " + reports.back().Result;
}

std::vector<std::string> StoreContext::Failures() {
    std::vector<std::string> failures;
    for (const OperationReport& report : Reports()) {
        if (report.Status == OperationResultStatus::Failed)
            failures.push_back(report.Description + " / " + report.Result);
    }
    return failures;
}

void StoreContext::SaveWorkingCopy(const std::string& guid, const std::string& text) {
    // The file is written before the manifest is rebuilt, so the manifest covers the new content.
    files::WriteNow(_profile.Path() / "WorkingCopy" / (guid + ".json"), text);
    FileSystemUtils::UpdateFolderManifest((_profile.Path() / "WorkingCopy").string());
}

std::string StoreContext::WorkingCopy(const std::string& guid) const {
    return files::ReadIfExists(_profile.Path() / "WorkingCopy" / (guid + ".json")).value_or("<none>");
}

}  // namespace hv::editor::test

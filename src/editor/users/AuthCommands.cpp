/*
 * Signs users in, creates them, sets their rights and moves the user list between AuthModel, the
 * local file and the remote store. The commands share the injected AuthModel and the stored
 * setting of the signed-in user, and tell their results by signals. Loads and saves answer through
 * callbacks, so they call Retain() first and Release() once the answer is handled. Both loads put
 * a snapshot through AuthModel::RefusalOf before it reaches the model, and take the signed-in user
 * from the setting, not from the snapshot.
 */
#include "editor/users/AuthCommands.hpp"

#include <filesystem>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::editor {

// Letter case is evened out because AuthModel::FindUserByGuid compares GUIDs as exact strings;
// text that is not a GUID becomes EmptyGuid.
std::string StoredActiveUser() {
    const std::string stored = StoredSettings::GetString(LoadLocalAuthSnapshotCommand::ActiveUserSetting);
    return IsGuid(stored) ? ToLowerAscii(stored) : std::string(EmptyGuid);
}

void CheckUserPermissionCommand::Execute() {
    OperationReport report("Check Permissions");
    // Logged in means that the active GUID matches a user in the list, so a stored GUID whose user
    // is gone ends here as "Unauthorized".
    if (!_auth->IsLoggedIn()) {
        report.SetStatus(OperationResultStatus::Failed, "Unauthorized");
    } else if (_auth->IsUserHasPermission(_auth->ActiveUserGUID(), GetRequiredPermission())) {
        return;
    } else {
        report.SetStatus(OperationResultStatus::Failed, "Permission Denied");
    }
    Raise<ReportOperationSignal>(report);
    Fail();
}

// Both refusals return before the model is touched. As the chain goes on regardless, the save
// after this command then writes the state as it was.
void ChangeUserCommand::Execute(Credentials credentials) {
    OperationReport report("Change User");
    const std::optional<User> user = _auth->FindUser(credentials.Item1);
    if (!user) {
        report.SetStatus(OperationResultStatus::Failed, "User not found");
        Raise<ReportOperationSignal>(report);
        return;
    }
    if (!_auth->IsUserAuthHashEqual(user->GUID, credentials.Item2)) {
        report.SetStatus(OperationResultStatus::Failed, "Invalid Credentials");
        Raise<ReportOperationSignal>(report);
        return;
    }
    // An entry still in the old, unsalted form takes the new one now; the chain's save writes it.
    if (_auth->IsUserAuthHashOutdated(user->GUID)) _auth->SetUserAuthHash(user->GUID, credentials.Item2);
    // Set before UserChangedSignal, so that its listeners find the new user already active.
    _auth->SetActiveUser(user->GUID);
    report.SetStatus(OperationResultStatus::Success, "Successful");
    Raise<ReportOperationSignal>(report);
    Raise<UserChangedSignal>(user->GUID);
}

void CreateUserCommand::Execute(Credentials credentials) {
    const User user(credentials.Item1);
    _auth->AddUser(user);
    _auth->SetUserAuthHash(user.GUID, credentials.Item2);
    // `None` is 2, not 0: the user gets an entry in the rights map, but that bit belongs to no
    // grantable right.
    _auth->SetUserPermissions(user.GUID, static_cast<int32_t>(AuthPermissions::None));
    Raise<UserCreatedSignal>(user);
}

void SetUserPermissionsCommand::Execute(std::string userGuid, int32_t permissions) {
    // Replaces the whole mask: to add Publish (32) to a user who has CreateLevelBlocks (4), the
    // caller passes 36.
    _auth->SetUserPermissions(userGuid, permissions);
    Raise<UserPermissionsChangedSignal>(userGuid, permissions);
}

void LoadLocalAuthSnapshotCommand::Execute() {
    Retain();
    const std::string file = AuthSnapshotDTO::DefaultName;
    // Asked before the load, to tell a first start without a file, which is normal, from a file
    // that fails to load.
    const bool isThere = _local->IsLocalFileExists(file);
    _local->Load<AuthSnapshotDTO>(file, [this, file, isThere](bool success, const std::string& error,
                                                              const std::shared_ptr<AuthSnapshotDTO>& snapshot) {
        const std::optional<std::string> refusal = snapshot ? AuthModel::RefusalOf(*snapshot) : std::nullopt;
        if (success && snapshot && !refusal) {
            snapshot->ActiveUserGUID = StoredActiveUser();
            _auth->ApplySnapshotDTO(*snapshot);
        } else {
            const std::string reason = refusal.value_or(error);
            if (isThere) {
                // The users of a file that cannot be read are kept, not written over by a fresh root.
                const std::string path = _local->PersistentPath(file);
                std::error_code ignored;
                // Must come before the save raised below, which writes to the same name. The
                // error_code form reports a file system failure through `ignored` instead of
                // throwing it out of the callback.
                std::filesystem::rename(path, path + ".bad", ignored);
                Console::Error("The editor's users cannot be read and are kept as {}.bad: {}", path, reason);
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Load local auth",
                                                             "Credentials.dat cannot be read: " + reason));
            }
            const User root("root");
            _auth->AddUser(root);
            // SetUserAuthHash takes a hash, not a typed password, so the setting's text is hashed
            // first.
            _auth->SetUserAuthHash(
                root.GUID, FileSystemUtils::GetHashFromString(Settings::Get(RootPasswordSetting, DefaultRootPassword)));
            _auth->SetUserPermissions(root.GUID, static_cast<int32_t>(AuthPermissions::All));
            Raise<UserChangedSignal>(root.GUID);
            Raise<SaveLocalAuthSnapshotSignal>();
        }
        Raise<AuthChangedSignal>();
        Release();
    });
}

void SaveLocalAuthSnapshotCommand::Execute() {
    Retain();
    const AuthSnapshotDTO snapshot = _auth->GenerateSnapshotDTO();
    // Both loads overwrite the snapshot's own ActiveUserGUID with this setting, so without this
    // line a sign-in would be lost at the next load.
    StoredSettings::SetString(LoadLocalAuthSnapshotCommand::ActiveUserSetting, snapshot.ActiveUserGUID);
    StoredSettings::Flush();
    _local->Save(AuthSnapshotDTO::DefaultName, snapshot, [this](bool success, const std::string& error) {
        if (!success)
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save local auth", error));
        Release();
    });
}

void LoadRemoteAuthSnapshotCommand::Execute() {
    Retain();
    _remote->Load<AuthSnapshotDTO>(AuthSnapshotDTO::DefaultName, [this, life = Life()](
                                                                     bool success, const std::string& error,
                                                                     const std::shared_ptr<AuthSnapshotDTO>& snapshot) {
        // The answer may come after the command is gone, so `life` is tested before any member is
        // used.
        if (!life.IsAlive()) return;
        if (!success || !snapshot) {
            // A store that holds no users yet is no fault: the device's own users stay.
            if (!IRemoteStorageService::IsNotFound(error))
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Remote Auth", error));
            return Release();
        }
        // The store's file stands for everyone's users only if the editor can use it; otherwise the device's own stay.
        if (const std::optional<std::string> refusal = AuthModel::RefusalOf(*snapshot)) {
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Remote Auth",
                                                         "The store's Credentials.dat is refused: " + *refusal));
            return Release();
        }
        // SaveRemoteAuthSnapshotCommand uploads EmptyGuid in this field, so applying the file as
        // it is would sign the user out.
        snapshot->ActiveUserGUID = StoredActiveUser();
        _auth->ApplySnapshotDTO(*snapshot);
        Raise<AuthChangedSignal>();
        // In the chains of AuthCommandsMapping, LoadLocalAuthSnapshotCommand comes next and
        // replaces the model from the local file; this save is what puts the remote users into
        // that file.
        _local->Save(AuthSnapshotDTO::DefaultName, *snapshot, [this](bool saved, const std::string& saveError) {
            if (!saved)
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Remote Auth", saveError));
        });
        Release();
    });
}

void SaveRemoteAuthSnapshotCommand::Execute() {
    Retain();
    AuthSnapshotDTO snapshot = _auth->GenerateSnapshotDTO();
    // Changes the copy alone: in the model the user stays signed in.
    snapshot.ActiveUserGUID = std::string(EmptyGuid);
    _remote->Upload(
        AuthSnapshotDTO::DefaultName, snapshot, [this, life = Life()](bool success, const std::string& error) {
            if (!life.IsAlive()) return;
            if (!success)
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save remote auth", error));
            Release();
        });
}

}  // namespace hv::editor

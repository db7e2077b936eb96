#pragma once

#include "editor/users/AuthSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class ILocalStorageService;

/// First in the chain of a guarded action: it stops the chain, with a report, unless the signed-in user holds the
/// right. `Command<>`, so that it fits any signal.
class CheckUserPermissionCommand : public Command<> {
public:
    void Execute() final;

protected:
    virtual AuthPermissions GetRequiredPermission() const = 0;

private:
    Inject<AuthModel> _auth{this};
};

template <AuthPermissions Required>
class RequestAuthPermissionCommand final : public CheckUserPermissionCommand {
protected:
    AuthPermissions GetRequiredPermission() const override { return Required; }
};

using RequestAuthPermissionCreateLevelBlocksCommand = RequestAuthPermissionCommand<AuthPermissions::CreateLevelBlocks>;
using RequestAuthPermissionSortLevelBlocksCommand = RequestAuthPermissionCommand<AuthPermissions::SortLevelBlocks>;
using RequestAuthPermissionVCSCommand = RequestAuthPermissionCommand<AuthPermissions::VCS>;
using RequestAuthPermissionPublishCommand = RequestAuthPermissionCommand<AuthPermissions::Publish>;
using RequestAuthPermissionPushLevelProgressionMappingCommand =
    RequestAuthPermissionCommand<AuthPermissions::PushLevelProgressionMapping>;
using RequestAuthPermissionCreateUserCommand = RequestAuthPermissionCommand<AuthPermissions::CreateUser>;
using RequestAuthPermissionSetUserPermissionsCommand =
    RequestAuthPermissionCommand<AuthPermissions::SetUserPermissions>;
using RequestAuthPermissionDeleteLevelCommand = RequestAuthPermissionCommand<AuthPermissions::DeleteLevels>;
using RequestAuthPermissionImportLevelsCommand = RequestAuthPermissionCommand<AuthPermissions::ImportLevels>;
using RequestAuthPermissionExportLevelsCommand = RequestAuthPermissionCommand<AuthPermissions::ExportLevels>;
using RequestAuthPermissionReplaceLevelsCommand = RequestAuthPermissionCommand<AuthPermissions::ReplaceLevels>;
using RequestAuthPermissionManageCDNCommand = RequestAuthPermissionCommand<AuthPermissions::ManageCDN>;

/// Signs in: reports "Successful", "User not found" or "Invalid Credentials". It never fails its chain.
class ChangeUserCommand final : public Command<Credentials> {
public:
    void Execute(Credentials credentials) override;

private:
    Inject<AuthModel> _auth{this};
};

/// A new user with no rights (`None`), whatever its name.
class CreateUserCommand final : public Command<Credentials> {
public:
    void Execute(Credentials credentials) override;

private:
    Inject<AuthModel> _auth{this};
};

class SetUserPermissionsCommand final : public Command<std::string, int32_t> {
public:
    void Execute(std::string userGuid, int32_t permissions) override;

private:
    Inject<AuthModel> _auth{this};
};

class RequestUserPermissionsCommand final : public Command<> {
public:
    void Execute() override { Raise<UserPermissionsRequestedSignal>(); }
};

/// Asks the credentials pop-up, and on a submitted answer raises the signal S with the name and hash.
template <class S>
class RequestCredentialsCommand : public Command<> {
public:
    void Execute() override {
        Retain();
        SignalOf<UserCredentialsReceivedSignal>().AddListener(this, [this](const SubmittedCredentials& answer) {
            SignalOf<UserCredentialsReceivedSignal>().RemoveListener(this);
            if (answer.Item1) Raise<S>(Credentials(answer.Item2, answer.Item3));
            Release();
        });
        Raise<RequestUserCredentialsSignal>();
    }
};

class RequestChangeUserCommand final : public RequestCredentialsCommand<ChangeUserSignal> {};
class RequestCreateUserCommand final : public RequestCredentialsCommand<CreateUserSignal> {};

/// Loads "Credentials.dat"; without one, makes the built-in user "root", with every right and nobody signed in.
/// A file that is there but cannot be read is kept aside as "Credentials.dat.bad" first.
class LoadLocalAuthSnapshotCommand final : public Command<> {
public:
    /// The setting of the first root password, and its value when unset.
    static constexpr char RootPasswordSetting[] = "editor.root-password";
    static constexpr char DefaultRootPassword[] = "mupz4";
    /// The stored setting of the device's signed-in user.
    static constexpr char ActiveUserSetting[] = "AUTH_USER_GUID";

    void Execute() override;

private:
    Inject<ILocalStorageService> _local{this};
    Inject<AuthModel> _auth{this};
};

/// Writes the signed-in user to the stored settings and the users to "Credentials.dat".
class SaveLocalAuthSnapshotCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILocalStorageService> _local{this};
    Inject<AuthModel> _auth{this};
};

class IRemoteStorageService;

/// Reads the shared users; when it can, they replace this device's, which are saved over. It never fails its chain.
class LoadRemoteAuthSnapshotCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRemoteStorageService> _remote{this};
    Inject<ILocalStorageService> _local{this};
    Inject<AuthModel> _auth{this};
};

/// Uploads the users, naming nobody as signed in.
class SaveRemoteAuthSnapshotCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRemoteStorageService> _remote{this};
    Inject<AuthModel> _auth{this};
};

/// The device's signed-in user, as the stored setting has it; nobody for a missing or malformed one.
std::string StoredActiveUser();

}  // namespace hv::editor

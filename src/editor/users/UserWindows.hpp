#pragma once

#include <map>
#include <optional>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/users/AuthModel.hpp"

namespace hv {
class InputField;
}

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::editor {

/// Who is signed in, with buttons to change user and to open the users' rights.
class AuthSettingsView final : public EditorView {
public:
    Event<> ChangeUserSignal;
    Event<> UsersPermissionsSignal;

    void OnEnable() override;
    void OnDisable() override;
    /// The user's name, or "Unauthorized".
    void UpdateUser(const std::optional<User>& user);

    static void Describe(Fields<AuthSettingsView>& f);

private:
    Handle<Text> _userNameText;
    Handle<Button> _changeUserButton;
    Handle<Button> _usersPermissionsButton;
};

class AuthSettingsMediator final : public Mediator<AuthSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void ShowUser() { View().UpdateUser(_auth->ActiveUser()); }

    Inject<AuthModel> _auth{this};
};

/// Asks a user name and a password, to sign in or to make a user.
class UserCredentialsPopUpView final : public UIAnimatedPopUpView {
public:
    Event<const std::string&, const std::string&> SubmitSignal;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateCredentials(const std::string& name, const std::string& password);

    static void Describe(Fields<UserCredentialsPopUpView>& f);

private:
    Handle<InputField> _userNameInputField;
    Handle<InputField> _passwordInputField;
    Handle<Button> _submitButton;
};

class UserCredentialsPopUpMediator final : public Mediator<UserCredentialsPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

/// A row of the users' rights pop-up: one user.
class UserView final : public HUDSelectableView {
public:
    void UpdateUser(const User& user);
    User BindedUser;

    static void Describe(Fields<UserView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _userNameText;
};

/// A row of the users' rights pop-up: one right.
class PermissionView final : public HUDSelectableView {
public:
    void UpdatePermission(AuthPermissions permission);
    AuthPermissions BindedPermission = AuthPermissions::None;

    static void Describe(Fields<PermissionView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _permissionNameText;
};

/// The users, and the rights of the one selected, which a click turns on or off.
class UsersPermissionsPopUpView final : public UIAnimatedPopUpView {
public:
    Event<const User&> UserSelectedSignal;
    Event<AuthPermissions> PermissionSelectedSignal;
    Event<> CreateUserSignal;
    Event<> SyncSignal;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateView(const std::vector<User>& users);
    void AddUser(const User& user);
    void UpdateAvailablePermissions(const std::vector<AuthPermissions>& permissions);
    void SelectUser(const User& user, bool selected);
    void SetPermissionSelected(AuthPermissions permission, bool selected);
    std::optional<User> GetSelectedUser() const;
    void Dispose();

    UserView* UserRow(const std::string& guid) const;
    PermissionView* PermissionRow(AuthPermissions permission) const;

    static void Describe(Fields<UsersPermissionsPopUpView>& f);

private:
    void ReleasePermissions();

    Handle<ViewPoolFactory> _userViewFactory;
    Handle<ViewPoolFactory> _permissionViewFactory;
    Handle<Button> _createUserButton;
    Handle<Button> _syncButton;
    std::vector<std::pair<User, UserView*>> _bindedUserViews;
    std::vector<std::pair<AuthPermissions, PermissionView*>> _bindedPermissionViews;
};

class UsersPermissionsPopUpMediator final : public Mediator<UsersPermissionsPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

    /// The mask after a click on a right: the right goes when held, comes when not. An `All` user keeps every
    /// grantable right but the clicked one.
    static int32_t ToggledMask(int32_t mask, AuthPermissions permission);

private:
    void ShowPermissionsOf(const std::string& guid);

    Inject<AuthModel> _auth{this};
};

}  // namespace hv::editor

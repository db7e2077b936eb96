/*
 * Connects a panel with the signed-in user, a credentials pop-up and a users' rights pop-up to the
 * rest of the editor. The views turn clicks on buttons and rows into events of their own; the
 * mediators turn those events into editor signals and push the model's state back into the views.
 * A click on a right only asks for a new mask, and the rows are rebuilt once
 * UserPermissionsChangedSignal comes back. Views add their button listeners in OnEnable and drop
 * them in OnDisable, while mediators drop their listeners on the view in OnRemove.
 */
#include "editor/users/UserWindows.hpp"

#include "editor/base/widgets/ViewUtils.hpp"

#include "editor/base/FileSystemUtils.hpp"
#include "editor/users/AuthSignals.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(AuthSettingsView);
HV_COMPONENT(UserCredentialsPopUpView);
HV_COMPONENT(UserView);
HV_COMPONENT(PermissionView);
HV_COMPONENT(UsersPermissionsPopUpView);

// --- The user panel ---------------------------------------------------------------------------------------------

void AuthSettingsView::Describe(Fields<AuthSettingsView>& f) {
    f.Base<EditorView>();
    f("userNameText", &AuthSettingsView::_userNameText).Required();
    f("changeUserButton", &AuthSettingsView::_changeUserButton).Required();
    f("usersPermissionsButton", &AuthSettingsView::_usersPermissionsButton).Required();
}

void AuthSettingsView::OnEnable() {
    _changeUserButton->onClick.Add(this, [this] { ChangeUserSignal.Invoke(); });
    _usersPermissionsButton->onClick.Add(this, [this] { UsersPermissionsSignal.Invoke(); });
}

void AuthSettingsView::OnDisable() {
    // The handle is tested first, so that disabling also works when the button no longer resolves.
    // OnEnable uses it untested, as the field is Required.
    if (_changeUserButton) _changeUserButton->onClick.RemoveAll(this);
    if (_usersPermissionsButton) _usersPermissionsButton->onClick.RemoveAll(this);
}

void AuthSettingsView::UpdateUser(const std::optional<User>& user) {
    _userNameText->SetText(user ? user->Name : "Unauthorized");
}

void AuthSettingsMediator::OnRegister() {
    // Both signals lead to the same redraw: the name they may carry is ignored and the active user
    // is read from the model.
    Listen<UserChangedSignal>(this, [this](const std::string&) { ShowUser(); });
    Listen<AuthChangedSignal>(this, [this] { ShowUser(); });
    View().ChangeUserSignal.Add(this, [this] { Raise<RequestChangeUserSignal>(); });
    View().UsersPermissionsSignal.Add(this, [this] { Raise<RequestUsersPermissionsSignal>(); });
    // Fills in the text at once, as neither signal need come until the user next changes.
    ShowUser();
}

void AuthSettingsMediator::OnRemove() {
    // Listeners are keyed by their owner, so this drops just the lambdas that capture this
    // mediator and leaves those of others.
    View().ChangeUserSignal.RemoveAll(this);
    View().UsersPermissionsSignal.RemoveAll(this);
}

// --- The credentials pop-up -------------------------------------------------------------------------------------

void UserCredentialsPopUpView::Describe(Fields<UserCredentialsPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("userNameInputField", &UserCredentialsPopUpView::_userNameInputField).Required();
    f("passwordInputField", &UserCredentialsPopUpView::_passwordInputField).Required();
    f("submitButton", &UserCredentialsPopUpView::_submitButton).Required();
}

void UserCredentialsPopUpView::OnEnable() {
    // The base is enabled before the button is wired and disabled after it is unwired, so the two
    // methods mirror each other.
    UIAnimatedPopUpView::OnEnable();
    // The fields are read at the click, so the event carries what they hold at that moment.
    _submitButton->onClick.Add(
        this, [this] { SubmitSignal.Invoke(_userNameInputField->GetText(), _passwordInputField->GetText()); });
}

void UserCredentialsPopUpView::OnDisable() {
    if (_submitButton) _submitButton->onClick.RemoveAll(this);
    UIAnimatedPopUpView::OnDisable();
}

void UserCredentialsPopUpView::UpdateCredentials(const std::string& name, const std::string& password) {
    // Filling the fields from code stays silent, so listeners to their changes hear only what the
    // user types.
    _userNameInputField->SetTextWithoutNotify(name);
    _passwordInputField->SetTextWithoutNotify(password);
}

void UserCredentialsPopUpMediator::OnRegister() {
    Listen<RequestUserCredentialsSignal>(this, [this] {
        View().Show();
        // Each request starts with empty fields, so nothing typed for an earlier one is offered
        // again.
        View().UpdateCredentials("", "");
    });
    View().SubmitSignal.Add(this, [this](const std::string& name, const std::string& password) {
        // Only the password's hash leaves the pop-up.
        Raise<UserCredentialsReceivedSignal>(
            SubmittedCredentials(true, name, FileSystemUtils::GetHashFromString(password)));
        // The password is wiped from the field as soon as its hash has been sent, and not at the
        // next opening.
        View().UpdateCredentials("", "");
        View().Hide();
    });
    // Closing is an answer too: the same signal goes out with false and empty strings, so whoever
    // asked hears back whether the user submitted or gave up.
    View().CloseClickedSignal.Add(this, [this] {
        View().UpdateCredentials("", "");
        Raise<UserCredentialsReceivedSignal>(SubmittedCredentials(false, "", ""));
    });
}

void UserCredentialsPopUpMediator::OnRemove() {
    View().SubmitSignal.RemoveAll(this);
    View().CloseClickedSignal.RemoveAll(this);
}

// --- The rows ---------------------------------------------------------------------------------------------------

void UserView::Describe(Fields<UserView>& f) {
    f.Base<HUDSelectableView>();
    f("userNameText", &UserView::_userNameText).Required();
}

void UserView::UpdateUser(const User& user) {
    // The row keeps its own copy of the user, which the pop-up's click handler reads back to tell
    // which row was hit.
    BindedUser = user;
    _userNameText->SetText(user.Name);
}

void PermissionView::Describe(Fields<PermissionView>& f) {
    f.Base<HUDSelectableView>();
    f("permissionNameText", &PermissionView::_permissionNameText).Required();
}

void PermissionView::UpdatePermission(AuthPermissions permission) {
    BindedPermission = permission;
    _permissionNameText->SetText(NameOf(permission));
}

// --- The users' rights pop-up -----------------------------------------------------------------------------------

void UsersPermissionsPopUpView::Describe(Fields<UsersPermissionsPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("userViewFactory", &UsersPermissionsPopUpView::_userViewFactory).Required();
    f("permissionViewFactory", &UsersPermissionsPopUpView::_permissionViewFactory).Required();
    // The two buttons are optional in a layout, unlike the factories, without which no row could
    // be made.
    f("createUserButton", &UsersPermissionsPopUpView::_createUserButton);
    f("syncButton", &UsersPermissionsPopUpView::_syncButton);
}

void UsersPermissionsPopUpView::OnEnable() {
    UIAnimatedPopUpView::OnEnable();
    ViewUtils::Wire(_createUserButton, this, [this] { CreateUserSignal.Invoke(); }, true);
    ViewUtils::Wire(_syncButton, this, [this] { SyncSignal.Invoke(); }, true);
}

void UsersPermissionsPopUpView::OnDisable() {
    ViewUtils::Wire(_createUserButton, this, {}, false);
    ViewUtils::Wire(_syncButton, this, {}, false);
    UIAnimatedPopUpView::OnDisable();
}

void UsersPermissionsPopUpView::OnDestroy() {
    // The lists hold plain pointers to the rows. On destruction they are just forgotten, with no
    // call on a row or a factory; Dispose needs both to be still there.
    _bindedUserViews.clear();
    _bindedPermissionViews.clear();
    UIAnimatedPopUpView::OnDestroy();
}

// Gives every row back to its pool. The listener must go first, or a row handed out again would
// carry the old handler beside the new one and report each click twice. The selection is cleared
// as well, since GetSelectedUser would take a reused row that is still selected for the user's
// choice. The rights go too, as they belonged to a user row that is now gone.
void UsersPermissionsPopUpView::Dispose() {
    for (auto& [user, view] : _bindedUserViews) {
        view->SelectSignal.RemoveAll(this);
        view->SetSelected(false);
        _userViewFactory->Release(*view);
    }
    _bindedUserViews.clear();
    ReleasePermissions();
}

void UsersPermissionsPopUpView::ReleasePermissions() {
    for (auto& [permission, view] : _bindedPermissionViews) {
        view->SelectSignal.RemoveAll(this);
        view->SetSelected(false);
        _permissionViewFactory->Release(*view);
    }
    _bindedPermissionViews.clear();
}

// Rebuilds the whole list, so the selection is lost and the rights stay empty until they are shown
// for a user again.
void UsersPermissionsPopUpView::UpdateView(const std::vector<User>& users) {
    Dispose();
    for (const User& user : users) AddUser(user);
}

void UsersPermissionsPopUpView::AddUser(const User& user) {
    auto* view = _userViewFactory->Get<UserView>();
    if (!view) return;
    // The cast holds because this listener is only added to rows obtained as UserView. The user is
    // read from the row at the click, not captured here.
    view->SelectSignal.Add(
        this, [this](HUDSelectableView& row) { UserSelectedSignal.Invoke(static_cast<UserView&>(row).BindedUser); });
    view->UpdateUser(user);
    _bindedUserViews.emplace_back(user, view);
}

void UsersPermissionsPopUpView::UpdateAvailablePermissions(const std::vector<AuthPermissions>& permissions) {
    ReleasePermissions();
    for (const AuthPermissions permission : permissions) {
        auto* view = _permissionViewFactory->Get<PermissionView>();
        // A row that the factory does not give is skipped, and the remaining rights are still
        // shown.
        if (!view) continue;
        view->SelectSignal.Add(this, [this](HUDSelectableView& row) {
            PermissionSelectedSignal.Invoke(static_cast<PermissionView&>(row).BindedPermission);
        });
        view->UpdatePermission(permission);
        _bindedPermissionViews.emplace_back(permission, view);
    }
}

void UsersPermissionsPopUpView::SelectUser(const User& user, bool selected) {
    if (UserView* row = UserRow(user.GUID)) row->SetSelected(selected);
}

void UsersPermissionsPopUpView::SetPermissionSelected(AuthPermissions permission, bool selected) {
    if (PermissionView* row = PermissionRow(permission)) row->SetSelected(selected);
}

// Returns a copy of the first selected user in list order, or nothing. It relies on the mediator
// to keep at most one user row selected.
std::optional<User> UsersPermissionsPopUpView::GetSelectedUser() const {
    for (const auto& [user, view] : _bindedUserViews)
        if (view->IsSelected()) return user;
    return std::nullopt;
}

UserView* UsersPermissionsPopUpView::UserRow(const std::string& guid) const {
    for (const auto& [user, view] : _bindedUserViews)
        if (user.GUID == guid) return view;
    // No row for the GUID is a normal answer, which SelectUser passes over.
    return nullptr;
}

PermissionView* UsersPermissionsPopUpView::PermissionRow(AuthPermissions permission) const {
    for (const auto& [flag, view] : _bindedPermissionViews)
        if (flag == permission) return view;
    return nullptr;
}

int32_t UsersPermissionsPopUpMediator::ToggledMask(int32_t mask, AuthPermissions permission) {
    const auto bits = static_cast<int32_t>(permission);
    // All is replaced by the grantable rights before the clicked one is taken out, so bits of All
    // outside the grantable mask do not remain in the result.
    if (mask == static_cast<int32_t>(AuthPermissions::All)) return AuthModel::GrantableMask() & ~bits;
    // For a right whose value is 4, a mask of 5 holds it and becomes 1; the next click turns 1
    // back into 5.
    return AuthModel::IsPermissionInMask(mask, permission) ? mask & ~bits : mask | bits;
}

void UsersPermissionsPopUpMediator::ShowPermissionsOf(const std::string& guid) {
    // The rows must exist before they can be marked, so they are rebuilt first and then each is
    // set from the model, held or not.
    View().UpdateAvailablePermissions(AuthModel::AvailablePermissions());
    for (const AuthPermissions permission : AuthModel::AvailablePermissions())
        View().SetPermissionSelected(permission, _auth->IsUserHasPermission(guid, permission));
}

void UsersPermissionsPopUpMediator::OnRegister() {
    Listen<UserPermissionsRequestedSignal>(this, [this] {
        View().Show();
        View().UpdateView(_auth->AvailableUsers());
    });
    Listen<UserPermissionsChangedSignal>(this, [this](const std::string& guid, int32_t) { ShowPermissionsOf(guid); });
    Listen<UserCreatedSignal>(this, [this](const User& user) { View().AddUser(user); });
    View().UserSelectedSignal.Add(this, [this](const User& clicked) {
        // Goes through all users rather than just the clicked one, so that the row selected before
        // is switched off.
        for (const User& user : _auth->AvailableUsers()) View().SelectUser(user, user.GUID == clicked.GUID);
        ShowPermissionsOf(clicked.GUID);
    });
    View().PermissionSelectedSignal.Add(this, [this](AuthPermissions permission) {
        const std::optional<User> user = View().GetSelectedUser();
        // A right clicked while no user is selected has nobody to apply to, and nothing is raised.
        if (!user) return;
        Raise<SetUserPermissionsSignal>(user->GUID, ToggledMask(_auth->GetUserPermissions(user->GUID), permission));
    });
    View().CreateUserSignal.Add(this, [this] { Raise<RequestCreateUserSignal>(); });
    View().SyncSignal.Add(this, [this] { Raise<SaveRemoteAuthSnapshotSignal>(); });
}

void UsersPermissionsPopUpMediator::OnRemove() {
    View().UserSelectedSignal.RemoveAll(this);
    View().PermissionSelectedSignal.RemoveAll(this);
    View().CreateUserSignal.RemoveAll(this);
    View().SyncSignal.RemoveAll(this);
}

}  // namespace hv::editor

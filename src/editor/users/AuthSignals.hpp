#pragma once

#include <string>

#include "editor/base/Cortege.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// A user name and the SHA-1 of a password.
using Credentials = Cortege<std::string, std::string>;
/// Whether the credentials pop-up was submitted, with the name and the password's hash.
using SubmittedCredentials = Cortege<bool, std::string, std::string>;

struct RequestChangeUserSignal final : Signal<> {};
struct RequestCreateUserSignal final : Signal<> {};
struct RequestUsersPermissionsSignal final : Signal<> {};
struct ChangeUserSignal final : Signal<Credentials> {};
struct CreateUserSignal final : Signal<Credentials> {};
struct SetUserPermissionsSignal final : Signal<std::string, int32_t> {};
struct SaveLocalAuthSnapshotSignal final : Signal<> {};
struct SaveRemoteAuthSnapshotSignal final : Signal<> {};
struct RequestUserCredentialsSignal final : Signal<> {};
struct UserCredentialsReceivedSignal final : Signal<SubmittedCredentials> {};
struct UserPermissionsRequestedSignal final : Signal<> {};
struct UserChangedSignal final : Signal<std::string> {};
struct UserCreatedSignal final : Signal<User> {};
struct UserPermissionsChangedSignal final : Signal<std::string, int32_t> {};
struct AuthChangedSignal final : Signal<> {};

}  // namespace hv::editor

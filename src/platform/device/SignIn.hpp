#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Delegate.hpp"

namespace hv {

enum class SignInService { SocialNetwork, GoogleAccount, GameServices, GameIdentity, Apple };
enum class SignInStatus { Success, Canceled, NetworkError, Failed };

struct SignInResult {
    SignInStatus status = SignInStatus::Failed;
    /// The service's own number for a failure.
    int64_t errorCode = 0;
    std::string userId;
    std::string displayName;
    /// The access token or authorisation code. It is a secret: never log it.
    std::string token;
    /// Of an Apple ID: its e-mail and whether the service takes it for a real person (its own number).
    std::string email;
    int realUserStatus = 0;
    /// A failure as the service words it, for the log.
    std::string errorReason;
    std::string errorDescription;
};

/// The device's outside sign-ins. SignIn asks the player and answers in a later frame.
class ISignIn {
public:
    virtual ~ISignIn() = default;
    virtual void SignIn(SignInService service, const std::vector<std::string>& scopes,
                        Delegate<void(const SignInResult&)> done) = 0;
    virtual bool IsSignedIn(SignInService service) const = 0;
    /// The signed-in local user's name; empty while nobody is signed in.
    virtual std::string UserName(SignInService service) const = 0;
    virtual void SignOut(SignInService service) = 0;
};

}  // namespace hv

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::backoffice {

/// The service types of linked accounts.
inline constexpr const char* SERVICE_TYPE_FACEBOOK = "facebook";
inline constexpr const char* SERVICE_TYPE_APPLE_ID = "appleid";
inline constexpr const char* SERVICE_TYPE_GOOGLE = "google";
inline constexpr const char* SERVICE_TYPE_GAME_CENTER = "gamecenter";
inline constexpr const char* SERVICE_TYPE_GOOGLE_PLAY = "googleplay";

/// One of the maker's applications that an account has played.
struct UserApplicationData {
    int16_t id = 0;
    std::string title;
    /// The package name on the platform.
    std::string platformId;
    bool isRegistered = false;
    std::string iconUrl;

    static void Describe(Fields<UserApplicationData>& f);
};

/// A social account linked to an account.
struct UserServiceData {
    std::string id;
    std::string type;
    std::string userName;
    /// The user's id within the social service.
    std::string internalId;

    static void Describe(Fields<UserServiceData>& f);
};

/// The account as it is stored.
struct InternalAccount {
    int64_t id = 0;
    int64_t internalUserId = 0;
    std::optional<std::string> token;
    bool isRegistered = false;
    std::optional<std::string> email;
    std::vector<UserApplicationData> applications;
    /// Shared, because screens drop a link by identity.
    std::optional<std::vector<std::shared_ptr<UserServiceData>>> links;
    int cacheVersion = 0;

    static void Describe(Fields<InternalAccount>& f);
};

/// The game's view of one account. The record is shared with the service and the cache.
class Account {
public:
    Account(std::shared_ptr<InternalAccount> internalAccount, bool isCached)
        : _internalAccount(std::move(internalAccount)), _isCached(isCached) {}

    int64_t Id() const { return _internalAccount->id; }
    int64_t InternalUserId() const { return _internalAccount->internalUserId; }
    const std::optional<std::string>& Token() const { return _internalAccount->token; }
    bool IsRegistered() const { return _internalAccount->isRegistered; }
    /// Made from the cache rather than from a server answer.
    bool IsCached() const { return _isCached; }

    bool IsFacebookLinked(const std::string& facebookId) const { return IsServiceLinked("facebook", facebookId); }
    bool IsGooglePlayLinked(const std::string& googlePlayId) const {
        return IsServiceLinked("googleplay", googlePlayId);
    }
    bool IsAnyFacebookLinked() const { return IsAnyAccountLinked("facebook"); }
    bool IsAnyGooglePlayLinked() const { return IsAnyAccountLinked("googleplay"); }
    bool IsAnyAppleIdLinked() const { return IsAnyAccountLinked("appleid"); }
    bool IsAnyGoogleSignInLinked() const { return IsAnyAccountLinked("google"); }
    bool IsAnyGameCenterLinked() const { return IsAnyAccountLinked("gamecenter"); }

    bool IsServiceLinked(const std::string& serviceType, const std::string& internalId) const;
    bool IsAnyAccountLinked(const std::string& serviceType) const;
    /// Replaces a link of the same type and id; a link that is already there changes nothing.
    void AddSerice(std::shared_ptr<UserServiceData> newService);

    InternalAccount& Record() const { return *_internalAccount; }
    const std::shared_ptr<InternalAccount>& SharedRecord() const { return _internalAccount; }

private:
    std::shared_ptr<InternalAccount> _internalAccount;
    bool _isCached;
};

}  // namespace hv::backoffice

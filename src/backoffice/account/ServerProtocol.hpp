/*
 * Defines the records exchanged with the account server and the client that turns typed arguments
 * into unsent requests. A request record is paired with its address and response type in a
 * ServerPostRequest, whose Send writes the record as JSON and resolves a promise with a
 * ServerResponse of the response type. The request builders are const, so the stored token changes
 * through SetToken alone. Text, an optional string, keeps "not given" apart from an empty string
 * throughout the records.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/account/ServerRequests.hpp"
#include "contracts/backoffice/Account.hpp"

namespace hv::backoffice {

using Text = std::optional<std::string>;

struct InitRequestData {
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text deviceId;
    Text advertisingId;
    Text locale;
    Text token;
    Text googlePlayToken;
    Text gameCenterToken;
    bool forceReturn = false;
    static void Describe(Fields<InitRequestData>& f);
};

struct AuthRequestData {
    std::string email;
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text locale;
    Text token;
    Text linkToken;
    static void Describe(Fields<AuthRequestData>& f);
};

struct ResendCodeRequestData {
    std::string requestId;
    static void Describe(Fields<ResendCodeRequestData>& f);
};

struct SubmitCodeRequestData {
    std::string requestId;
    // Held as a number, so leading zeros are not kept: a typed "0123" is the value 123 here.
    uint32_t code = 0;
    static void Describe(Fields<SubmitCodeRequestData>& f);
};

struct UserRequestData {
    Text token;
    bool forceReturn = false;
    static void Describe(Fields<UserRequestData>& f);
};

struct LinkFacebookRequestData {
    Text token;
    Text facebookToken;
    static void Describe(Fields<LinkFacebookRequestData>& f);
};

struct LinkServiceRequestData {
    Text token;
    Text code;
    static void Describe(Fields<LinkServiceRequestData>& f);
};

struct GameCenterSignature {
    std::string playerId;
    std::string publicKey;
    std::string signature;
    std::string salt;
    uint64_t timestamp = 0;
    static void Describe(Fields<GameCenterSignature>& f);
};

struct GameCenterCredentials {
    std::string displayName;
    GameCenterSignature teamPlayerSignature;
    // May be absent while teamPlayerSignature is always present, so test it before reading.
    std::optional<GameCenterSignature> playerSignatureDeprecated;
    static void Describe(Fields<GameCenterCredentials>& f);
};

// Repeats the three members of GameCenterCredentials beside the token instead of nesting that
// struct. A member added to the credentials has to be added here and in GameCenterAuthRequestData
// too.
struct LinkGameCenterRequestData {
    Text token;
    std::string displayName;
    GameCenterSignature teamPlayerSignature;
    std::optional<GameCenterSignature> playerSignatureDeprecated;
    static void Describe(Fields<LinkGameCenterRequestData>& f);
};

struct UnlinkServiceRequestData {
    Text token;
    std::string serviceId;
    std::string type;
    static void Describe(Fields<UnlinkServiceRequestData>& f);
};

struct FacebookAuthRequestData {
    Text facebookToken;
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text locale;
    Text token;
    static void Describe(Fields<FacebookAuthRequestData>& f);
};

struct ServiceAuthRequestData {
    Text code;
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text locale;
    Text token;
    static void Describe(Fields<ServiceAuthRequestData>& f);
};

struct GameCenterAuthRequestData {
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text locale;
    Text token;
    std::string displayName;
    GameCenterSignature teamPlayerSignature;
    std::optional<GameCenterSignature> playerSignatureDeprecated;
    static void Describe(Fields<GameCenterAuthRequestData>& f);
};

struct LogOutRequestData {
    Text token;
    bool logOutFromAllDevices = false;
    Text deviceId;
    Text advertisingId;
    Text locale;
    static void Describe(Fields<LogOutRequestData>& f);
};

struct SharedAuthRequestData {
    int16_t applicationId = 0;
    uint8_t platformId = 0;
    Text token;
    static void Describe(Fields<SharedAuthRequestData>& f);
};

struct GuestUserResponseData {
    int64_t id = 0;
    int64_t internalUserId = 0;
    Text token;
    static void Describe(Fields<GuestUserResponseData>& f);
};

// Extends the guest record, so code that reads only ids and token can take either. Describe is
// static, not virtual, and hides the inherited one: the type named at the call decides which is
// meant.
struct UserResponseData : GuestUserResponseData {
    int16_t applicationId = 0;
    Text email;
    // An unset list and an empty one are different states, so check the optional before looping.
    std::optional<std::vector<UserApplicationData>> applications;
    std::optional<std::vector<UserServiceData>> links;
    bool cached = false;
    static void Describe(Fields<UserResponseData>& f);
};

struct InitResponseData : UserResponseData {
    bool isRegistered = false;
    static void Describe(Fields<InitResponseData>& f);
};

// The sign-in screen reads the inherited token first: with one the user is signed in. Only without
// it does linkToken count, as the sign that the social account belongs to no user yet.
struct ServiceAuthResponseData : UserResponseData {
    Text linkToken;
    static void Describe(Fields<ServiceAuthResponseData>& f);
};

struct LogOutResponseData : GuestUserResponseData {
    Text recoveryToken;
    static void Describe(Fields<LogOutResponseData>& f);
};

// Holds no user and no token. The requestId has to be kept by the caller, since ResendCode and
// SubmitCode both take one.
struct AuthResponseData {
    std::string requestId;
    uint32_t resendTime = 0;
    static void Describe(Fields<AuthResponseData>& f);
};

/// The account server's client: one unsent request an endpoint. It keeps no state but the current token.
class CorvellaIdServer {
public:
    static constexpr size_t LOCALE_MAX_LENGTH = 16;

    CorvellaIdServer(std::string baseUrl, int16_t applicationId)
        : _baseUrl(std::move(baseUrl)), _applicationId(applicationId) {}

    // Passing std::nullopt clears the token. Requests built earlier own their record and are not
    // changed by this.
    void SetToken(Text token) { _token = std::move(token); }
    // Refers to the member itself, so what the caller sees changes with the next SetToken; copy it
    // to keep the old value.
    const Text& Token() const { return _token; }
    const std::string& BaseUrl() const { return _baseUrl; }

    ServerRequestPtr<InitResponseData> Init(bool forceReturn) const;
    // First step of the e-mail sign-in: success gives a request id, and the user record comes from
    // SubmitCode.
    ServerRequestPtr<AuthResponseData> Auth(const std::string& email, const Text& linkFacebookToken,
                                            const Text& previousToken) const;
    // With AnyRecord, a status below 400 is a success even when the body is empty. The same empty
    // body for SubmitCode is an error, because no user can be read from it.
    ServerRequestPtr<AnyRecord> ResendCode(const std::string& requestId) const;
    ServerRequestPtr<UserResponseData> SubmitCode(const std::string& requestId, uint32_t code) const;
    ServerRequestPtr<UserResponseData> GetMyUser(const Text& token, bool forceReturn) const;
    ServerRequestPtr<UserServiceData> LinkFacebook(const std::string& facebookToken) const;
    ServerRequestPtr<UserServiceData> LinkApple(const std::string& appleToken) const;
    ServerRequestPtr<UserServiceData> LinkGoogle(const std::string& googleToken) const;
    ServerRequestPtr<UserServiceData> LinkGameCenter(const GameCenterCredentials& credentials) const;
    ServerRequestPtr<UserServiceData> LinkGooglePlay(const std::string& googleToken) const;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& serviceId, const std::string& type) const;
    ServerRequestPtr<ServiceAuthResponseData> FacebookAuth(const std::string& facebookToken,
                                                           const Text& previousToken) const;
    ServerRequestPtr<ServiceAuthResponseData> AppleAuth(const std::string& appleToken, const Text& previousToken) const;
    ServerRequestPtr<ServiceAuthResponseData> GoogleAuth(const std::string& googleToken,
                                                         const Text& previousToken) const;
    ServerRequestPtr<ServiceAuthResponseData> GameCenterAuth(const GameCenterCredentials& credentials,
                                                             const Text& previousToken) const;
    ServerRequestPtr<ServiceAuthResponseData> GooglePlayAuth(const std::string& googleToken,
                                                             const Text& previousToken) const;
    // Success brings a guest identity, not a full user, together with an optional recovery token.
    ServerRequestPtr<LogOutResponseData> LogOut(bool logOutFromAllDevices) const;
    ServerRequestPtr<UserResponseData> AuthBySharedToken(const std::string& sharedToken) const;

private:
    // Resp stands first because it cannot be deduced: a call names it, as in
    // Post<AuthResponseData>(path, data), and Req follows from the argument. The request gets its
    // own address and record and keeps no reference to this client, so it may outlive it.
    template <class Resp, class Req>
    ServerRequestPtr<Resp> Post(const char* path, Req postData) const {
        // Joined with no separator: a base ending in "/" and "v1/resend" give ".../v1/resend",
        // while a base without the slash would run host and path together.
        return std::make_shared<ServerPostRequest<Req, Resp>>(_baseUrl + path, std::move(postData));
    }

    std::string _baseUrl;
    int16_t _applicationId;
    // Unset until the first SetToken.
    Text _token;
};

/// The device's locale for the server, at most 16 characters; this platform has none.
Text DeviceLocale();

}  // namespace hv::backoffice

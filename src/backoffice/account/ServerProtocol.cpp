#include "backoffice/account/ServerProtocol.hpp"

#include "contracts/backoffice/BackOffice.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::backoffice {

void InitRequestData::Describe(Fields<InitRequestData>& f) {
    f("app", &InitRequestData::applicationId);
    f("p", &InitRequestData::platformId);
    f("id", &InitRequestData::deviceId);
    f("adid", &InitRequestData::advertisingId).OmitIfNull();
    f("locale", &InitRequestData::locale).OmitIfNull();
    f("tk", &InitRequestData::token).OmitIfNull();
    f("gp", &InitRequestData::googlePlayToken).OmitIfNull();
    f("gc", &InitRequestData::gameCenterToken).OmitIfNull();
    f("f", &InitRequestData::forceReturn);
}

void AuthRequestData::Describe(Fields<AuthRequestData>& f) {
    f("email", &AuthRequestData::email);
    f("app", &AuthRequestData::applicationId);
    f("p", &AuthRequestData::platformId);
    f("locale", &AuthRequestData::locale).OmitIfNull();
    f("tk", &AuthRequestData::token).OmitIfNull();
    f("ltk", &AuthRequestData::linkToken).OmitIfNull();
}

void ResendCodeRequestData::Describe(Fields<ResendCodeRequestData>& f) { f("req", &ResendCodeRequestData::requestId); }

void SubmitCodeRequestData::Describe(Fields<SubmitCodeRequestData>& f) {
    f("req", &SubmitCodeRequestData::requestId);
    f("code", &SubmitCodeRequestData::code);
}

void UserRequestData::Describe(Fields<UserRequestData>& f) {
    f("tk", &UserRequestData::token);
    f("f", &UserRequestData::forceReturn);
}

void LinkFacebookRequestData::Describe(Fields<LinkFacebookRequestData>& f) {
    f("tk", &LinkFacebookRequestData::token);
    f("fb", &LinkFacebookRequestData::facebookToken);
}

void LinkServiceRequestData::Describe(Fields<LinkServiceRequestData>& f) {
    f("tk", &LinkServiceRequestData::token);
    f("code", &LinkServiceRequestData::code);
}

void GameCenterSignature::Describe(Fields<GameCenterSignature>& f) {
    f("id", &GameCenterSignature::playerId);
    f("key", &GameCenterSignature::publicKey);
    f("sign", &GameCenterSignature::signature);
    f("salt", &GameCenterSignature::salt);
    f("ts", &GameCenterSignature::timestamp);
}

void GameCenterCredentials::Describe(Fields<GameCenterCredentials>& f) {
    f("name", &GameCenterCredentials::displayName);
    f("tid", &GameCenterCredentials::teamPlayerSignature);
    f("pid", &GameCenterCredentials::playerSignatureDeprecated).OmitIfNull();
}

void LinkGameCenterRequestData::Describe(Fields<LinkGameCenterRequestData>& f) {
    f("tk", &LinkGameCenterRequestData::token);
    f("name", &LinkGameCenterRequestData::displayName);
    f("tid", &LinkGameCenterRequestData::teamPlayerSignature);
    f("pid", &LinkGameCenterRequestData::playerSignatureDeprecated).OmitIfNull();
}

void UnlinkServiceRequestData::Describe(Fields<UnlinkServiceRequestData>& f) {
    f("tk", &UnlinkServiceRequestData::token);
    f("id", &UnlinkServiceRequestData::serviceId);
    f("type", &UnlinkServiceRequestData::type);
}

void FacebookAuthRequestData::Describe(Fields<FacebookAuthRequestData>& f) {
    f("fb", &FacebookAuthRequestData::facebookToken);
    f("app", &FacebookAuthRequestData::applicationId);
    f("p", &FacebookAuthRequestData::platformId);
    f("locale", &FacebookAuthRequestData::locale).OmitIfNull();
    f("tk", &FacebookAuthRequestData::token);
}

void ServiceAuthRequestData::Describe(Fields<ServiceAuthRequestData>& f) {
    f("code", &ServiceAuthRequestData::code);
    f("app", &ServiceAuthRequestData::applicationId);
    f("p", &ServiceAuthRequestData::platformId);
    f("locale", &ServiceAuthRequestData::locale).OmitIfNull();
    f("tk", &ServiceAuthRequestData::token);
}

void GameCenterAuthRequestData::Describe(Fields<GameCenterAuthRequestData>& f) {
    f("app", &GameCenterAuthRequestData::applicationId);
    f("p", &GameCenterAuthRequestData::platformId);
    f("locale", &GameCenterAuthRequestData::locale).OmitIfNull();
    f("tk", &GameCenterAuthRequestData::token);
    f("name", &GameCenterAuthRequestData::displayName);
    f("tid", &GameCenterAuthRequestData::teamPlayerSignature);
    f("pid", &GameCenterAuthRequestData::playerSignatureDeprecated).OmitIfNull();
}

void LogOutRequestData::Describe(Fields<LogOutRequestData>& f) {
    f("tk", &LogOutRequestData::token);
    f("all", &LogOutRequestData::logOutFromAllDevices).OmitIfDefault();
    f("id", &LogOutRequestData::deviceId);
    f("adid", &LogOutRequestData::advertisingId).OmitIfNull();
    f("locale", &LogOutRequestData::locale).OmitIfNull();
}

void SharedAuthRequestData::Describe(Fields<SharedAuthRequestData>& f) {
    f("app", &SharedAuthRequestData::applicationId);
    f("p", &SharedAuthRequestData::platformId);
    f("tk", &SharedAuthRequestData::token);
}

void GuestUserResponseData::Describe(Fields<GuestUserResponseData>& f) {
    f("id", &GuestUserResponseData::id);
    f("uid", &GuestUserResponseData::internalUserId);
    f("tk", &GuestUserResponseData::token);
}

void UserResponseData::Describe(Fields<UserResponseData>& f) {
    f.Base<GuestUserResponseData>();
    f("app", &UserResponseData::applicationId);
    f("email", &UserResponseData::email);
    f("apps", &UserResponseData::applications);
    f("links", &UserResponseData::links);
    f("c", &UserResponseData::cached);
}

void InitResponseData::Describe(Fields<InitResponseData>& f) {
    f.Base<UserResponseData>();
    f("on", &InitResponseData::isRegistered);
}

void ServiceAuthResponseData::Describe(Fields<ServiceAuthResponseData>& f) {
    f.Base<UserResponseData>();
    f("ltk", &ServiceAuthResponseData::linkToken);
}

void LogOutResponseData::Describe(Fields<LogOutResponseData>& f) {
    f.Base<GuestUserResponseData>();
    f("rtk", &LogOutResponseData::recoveryToken);
}

void AuthResponseData::Describe(Fields<AuthResponseData>& f) {
    f("req", &AuthResponseData::requestId);
    f("resend", &AuthResponseData::resendTime);
}

Text DeviceLocale() {
    Text locale = NativeManager::GetLocale();
    if (locale && unicode::Length(*locale) > CorvellaIdServer::LOCALE_MAX_LENGTH)
        locale = std::string(unicode::Substring(*locale, 0, CorvellaIdServer::LOCALE_MAX_LENGTH));
    return locale;
}

ServerRequestPtr<InitResponseData> CorvellaIdServer::Init(bool forceReturn) const {
    return Post<InitResponseData>("v1/init", InitRequestData{.applicationId = _applicationId,
                                                             .platformId = BackOffice::GetPlatformId(),
                                                             .deviceId = NativeManager::GetDeviceId(),
                                                             .advertisingId = NativeManager::GetAdvertiseId(),
                                                             .locale = DeviceLocale(),
                                                             .token = _token,
                                                             .forceReturn = forceReturn});
}

ServerRequestPtr<AuthResponseData> CorvellaIdServer::Auth(const std::string& email, const Text& linkFacebookToken,
                                                          const Text& previousToken) const {
    return Post<AuthResponseData>("v1/auth", AuthRequestData{.email = email,
                                                             .applicationId = _applicationId,
                                                             .platformId = BackOffice::GetPlatformId(),
                                                             .locale = DeviceLocale(),
                                                             .token = previousToken,
                                                             .linkToken = linkFacebookToken});
}

ServerRequestPtr<AnyRecord> CorvellaIdServer::ResendCode(const std::string& requestId) const {
    return Post<AnyRecord>("v1/resend", ResendCodeRequestData{requestId});
}

ServerRequestPtr<UserResponseData> CorvellaIdServer::SubmitCode(const std::string& requestId, uint32_t code) const {
    return Post<UserResponseData>("v1/code", SubmitCodeRequestData{requestId, code});
}

ServerRequestPtr<UserResponseData> CorvellaIdServer::GetMyUser(const Text& token, bool forceReturn) const {
    return Post<UserResponseData>("v1/me", UserRequestData{token, forceReturn});
}

ServerRequestPtr<UserServiceData> CorvellaIdServer::LinkFacebook(const std::string& facebookToken) const {
    return Post<UserServiceData>("v1/facebook-link", LinkFacebookRequestData{_token, facebookToken});
}

ServerRequestPtr<UserServiceData> CorvellaIdServer::LinkApple(const std::string& appleToken) const {
    return Post<UserServiceData>("v1/apple-link", LinkServiceRequestData{_token, appleToken});
}

ServerRequestPtr<UserServiceData> CorvellaIdServer::LinkGoogle(const std::string& googleToken) const {
    return Post<UserServiceData>("v1/google-link", LinkServiceRequestData{_token, googleToken});
}

ServerRequestPtr<UserServiceData> CorvellaIdServer::LinkGameCenter(const GameCenterCredentials& credentials) const {
    return Post<UserServiceData>(
        "v1/gamecenter-link",
        LinkGameCenterRequestData{_token, credentials.displayName, credentials.teamPlayerSignature,
                                  credentials.playerSignatureDeprecated});
}

ServerRequestPtr<UserServiceData> CorvellaIdServer::LinkGooglePlay(const std::string& googleToken) const {
    return Post<UserServiceData>("v1/googleplay-link", LinkServiceRequestData{_token, googleToken});
}

ServerRequestPtr<AnyRecord> CorvellaIdServer::UnlinkService(const std::string& serviceId,
                                                            const std::string& type) const {
    return Post<AnyRecord>("v1/service-unlink", UnlinkServiceRequestData{_token, serviceId, type});
}

ServerRequestPtr<ServiceAuthResponseData> CorvellaIdServer::FacebookAuth(const std::string& facebookToken,
                                                                         const Text& previousToken) const {
    return Post<ServiceAuthResponseData>(
        "v1/facebook", FacebookAuthRequestData{facebookToken, _applicationId, BackOffice::GetPlatformId(),
                                               DeviceLocale(), previousToken});
}

ServerRequestPtr<ServiceAuthResponseData> CorvellaIdServer::AppleAuth(const std::string& appleToken,
                                                                      const Text& previousToken) const {
    return Post<ServiceAuthResponseData>(
        "v1/apple",
        ServiceAuthRequestData{appleToken, _applicationId, BackOffice::GetPlatformId(), DeviceLocale(), previousToken});
}

ServerRequestPtr<ServiceAuthResponseData> CorvellaIdServer::GoogleAuth(const std::string& googleToken,
                                                                       const Text& previousToken) const {
    return Post<ServiceAuthResponseData>(
        "v1/google", ServiceAuthRequestData{googleToken, _applicationId, BackOffice::GetPlatformId(), DeviceLocale(),
                                            previousToken});
}

ServerRequestPtr<ServiceAuthResponseData> CorvellaIdServer::GameCenterAuth(const GameCenterCredentials& credentials,
                                                                           const Text& previousToken) const {
    return Post<ServiceAuthResponseData>(
        "v1/gamecenter",
        GameCenterAuthRequestData{_applicationId, BackOffice::GetPlatformId(), DeviceLocale(), previousToken,
                                  credentials.displayName, credentials.teamPlayerSignature,
                                  credentials.playerSignatureDeprecated});
}

ServerRequestPtr<ServiceAuthResponseData> CorvellaIdServer::GooglePlayAuth(const std::string& googleToken,
                                                                           const Text& previousToken) const {
    return Post<ServiceAuthResponseData>(
        "v1/googleplay", ServiceAuthRequestData{googleToken, _applicationId, BackOffice::GetPlatformId(),
                                                DeviceLocale(), previousToken});
}

ServerRequestPtr<LogOutResponseData> CorvellaIdServer::LogOut(bool logOutFromAllDevices) const {
    return Post<LogOutResponseData>("v1/logout",
                                    LogOutRequestData{_token, logOutFromAllDevices, NativeManager::GetDeviceId(),
                                                      NativeManager::GetAdvertiseId(), DeviceLocale()});
}

ServerRequestPtr<UserResponseData> CorvellaIdServer::AuthBySharedToken(const std::string& sharedToken) const {
    return Post<UserResponseData>("v1/shared",
                                  SharedAuthRequestData{_applicationId, BackOffice::GetPlatformId(), sharedToken});
}

}  // namespace hv::backoffice

/*
 * Shows the order a game follows: set the logger, bring up the back office, then the account
 * service, then the overlay. The object serves as logger and listener at once and must be owned by
 * a shared_ptr.
 */
#include "backoffice/account/CorvellaIdUsageExample.hpp"

#include "contracts/backoffice/BackOffice.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SignIn.hpp"

namespace hv::backoffice {

void CorvellaIdUsageExample::Init() {
    CorvellaId::SetLogger(shared_from_this());
    if (BackOffice::IsInitialized()) return CorvellaId::Init(shared_from_this());
    BackOffice::SetLogEnable(true);
    // Added before InitSDK starts the work, so that the completion cannot be missed. The weak
    // pointer lets the sample go away in the meantime.
    BackOffice::Initialize().Add([self = weak_from_this()](bool) {
        if (const auto example = self.lock()) CorvellaId::Init(example);
    });
    BackOffice::InitSDK();
}

void CorvellaIdUsageExample::ShowOverlay() {
    UpdateOverlayLanguage("en");
    CorvellaId::Show(shared_from_this());
}

void CorvellaIdUsageExample::OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> facebookTokenCallback) {
    const auto signIn = DeviceServices::Current().signIn;
    // Without a sign-in service the callback still gets an answer, so the overlay is not left
    // waiting.
    if (!signIn) return facebookTokenCallback->SendError();
    // Ends an existing session first, so that the token comes from a new sign-in.
    if (signIn->IsSignedIn(SignInService::SocialNetwork)) signIn->SignOut(SignInService::SocialNetwork);
    signIn->SignIn(SignInService::SocialNetwork, {"public_profile", "email"},
                   [facebookTokenCallback](const SignInResult& result) {
                       if (result.status == SignInStatus::Success)
                           facebookTokenCallback->SendToken(result.token);
                       else if (result.status == SignInStatus::Canceled)
                           facebookTokenCallback->SendCancelled();
                       else
                           facebookTokenCallback->SendError();
                   });
}

void CorvellaIdUsageExample::LogDebug(const std::string& message) { Console::Info("[CORVELLA ID] {}", message); }
void CorvellaIdUsageExample::LogError(const std::string& message) { Console::Error("[CORVELLA ID] {}", message); }

}  // namespace hv::backoffice

/*
 * Forwards the game's static account calls to one service object that a holder keeps for the run.
 * The first forwarded call creates that object through the registered maker, so a maker or an
 * override must be in place before then. The logger sits in the same holder but is reached without
 * the service, so it can be set first. Server error codes are turned into result types here too.
 */
#include "contracts/backoffice/CorvellaId.hpp"

#include <stdexcept>

#include "contracts/backoffice/CorvellaSettings.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::backoffice {
namespace {

struct Holder {
    std::shared_ptr<ICorvellaIdService> service;
    std::shared_ptr<ILogger> logger;
};

PerRun<Holder> holder;

/// For the whole process: it is registered while the program starts.
std::shared_ptr<ICorvellaIdService> (*&Maker())() {
    // A local static is initialised on the first call, so a registration made during static
    // initialisation of another source file works whatever the order of those files. The reference
    // returned lets SetServiceMaker assign straight into it.
    static std::shared_ptr<ICorvellaIdService> (*maker)() = nullptr;
    return maker;
}

}  // namespace

CorvellaIdResult CorvellaIdResult::CreateErrorResult(std::optional<int> errorCode) {
    if (!errorCode) return CreateErrorResult(CorvellaIdResultType::NetworkError);
    // The server's numbers are not the enum's own values, so a cast would not do: code 6 means a
    // bad Facebook token, while 6 in the enum is NetworkError. A code without a case, such as 8,
    // becomes InternalServerError.
    switch (*errorCode) {
        case 6: return CreateErrorResult(CorvellaIdResultType::FacebookTokenIsNotValid);
        case 7: return CreateErrorResult(CorvellaIdResultType::CorvellaIdTokenExpired);
        case 9: return CreateErrorResult(CorvellaIdResultType::ServiceAlreadyLinkedToAnotherUser);
        case 20: return CreateErrorResult(CorvellaIdResultType::GooglePlayTokenIsNotValid);
        default: return CreateErrorResult(CorvellaIdResultType::InternalServerError);
    }
}

ICorvellaIdService& CorvellaId::Service() {
    // The maker runs only while no service is held. If it returns null, this call throws and the
    // next one asks the maker again.
    if (!holder->service && Maker()) holder->service = Maker()();
    if (!holder->service) throw std::logic_error("The account service is not in this program");
    return *holder->service;
}

std::shared_ptr<ICorvellaIdService> CorvellaId::SharedService() {
    // Called for its effect: it creates the service or throws, so the pointer returned below is
    // never null.
    Service();
    return holder->service;
}
void CorvellaId::SetServiceMaker(std::shared_ptr<ICorvellaIdService> (*maker)()) { Maker() = maker; }
// Set before first use, an override keeps the maker from running. Passing null empties the slot,
// and the next Service() call turns to the maker again.
void CorvellaId::OverrideService(std::shared_ptr<ICorvellaIdService> service) { holder->service = std::move(service); }

void CorvellaId::Init(std::shared_ptr<ICorvellaIdInitializationListener> initializationListener) {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    // The mode is read at this moment, so SetIsProduction has to be called before Init to count
    // here.
    Service().Init(settings.ApplicationId(), settings.IsProduction(), std::move(initializationListener));
}

void CorvellaId::Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) {
    Service().Show(std::move(overlayListener));
}

std::shared_ptr<Account> CorvellaId::CurrentAccount() { return Service().CurrentAccount(); }
bool CorvellaId::IsInitialized() { return Service().IsInitialized(); }
bool CorvellaId::SetLanguage(const std::string& languageCode) { return Service().SetLanguage(languageCode); }
void CorvellaId::SetLogger(std::shared_ptr<ILogger> logger) { holder->logger = std::move(logger); }
// Asking for the logger does not create the holder. The pointer is not owning: replacing the
// logger through SetLogger may destroy the object behind it, so fetch it anew for each use.
ILogger* CorvellaId::CurrentLogger() { return holder.IfCreated() ? holder->logger.get() : nullptr; }

void CorvellaId::RestoreAccount(const std::string& sharedToken, CorvellaIdCallback callback) {
    Service().RestoreAccount(sharedToken, std::move(callback));
}
void CorvellaId::FastFacebookAuth(const std::string& facebookToken, CorvellaIdCallback callback) {
    Service().FastFacebookAuth(facebookToken, std::move(callback));
}
void CorvellaId::LinkFacebook(const std::string& facebookToken, CorvellaIdCallback callback) {
    Service().LinkFacebook(facebookToken, std::move(callback));
}
void CorvellaId::LinkGooglePlay(const std::string& authCode, CorvellaIdCallback callback) {
    Service().LinkGooglePlay(authCode, std::move(callback));
}
void CorvellaId::AddAccountChanged(std::function<void()> handler) { Service().AddAccountChanged(std::move(handler)); }

}  // namespace hv::backoffice

/*
 * Passes the game's calls on to the static BackOffice functions and relays their start-up result
 * to this object's own Initialize event. Texts that the plug-in takes as optional are converted on
 * the way, so callers can use plain strings.
 */
#include "backoffice/bridge/BackOfficeSdk.hpp"

#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/CorvellaSettings.hpp"

namespace hv::backoffice {
namespace {

/// An empty text is the plug-in's "none".
std::optional<std::string> Optional(const std::string& text) {
    // std::optional(text) gives both branches a common type; a bare `text` beside std::nullopt
    // would not compile.
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

// Without this subscription OnInitialize would not run and listeners of this object would never
// hear the result.
BackOfficeSdk::BackOfficeSdk() { BackOffice::Initialize().Add(this, &BackOfficeSdk::OnInitialize); }

void BackOfficeSdk::AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                            bool needUpdate) {
    BackOffice::AppOpen(appId, gameUserId, Optional(previousToken), needUpdate);
}

void BackOfficeSdk::InitFAQ() { BackOffice::InitFAQ(); }
void BackOfficeSdk::ShowFAQ() { BackOffice::ShowFAQ(); }
void BackOfficeSdk::ShowCreateTicket() { BackOffice::ShowCreateTicket(); }
std::string BackOfficeSdk::InstallUID() const { return BackOffice::InstallUID(); }
void BackOfficeSdk::SetTrackerId(const std::string& trackerId) { BackOffice::SetTrackerId(trackerId); }
void BackOfficeSdk::SetPushToken(const std::string& token) { BackOffice::SetPushToken(token); }

void BackOfficeSdk::SendEvent(const std::string& eventName, const CustomParams& params) {
    BackOffice::SendEvent(eventName, params);
}

void BackOfficeSdk::LevelAttempt(const LevelAttemptInfo& info) { BackOffice::LevelAttempt(info); }
void BackOfficeSdk::ProductMovement(const ProductMovementInfo& info) { BackOffice::ProductMovement(info); }

// Only the two trigger texts may mean "none" when empty; an empty productId or transactionId is
// passed on as an empty string.
void BackOfficeSdk::Purchase(double price, const std::string& currency, const std::string& productId,
                             const std::string& transactionId, const std::string& triggerId,
                             const std::string& triggerSource) {
    BackOffice::Purchase(price, currency, productId, transactionId, Optional(triggerId), Optional(triggerSource));
}

// Writes to the shared settings instance instead of calling BackOffice like the other methods.
void BackOfficeSdk::SetProduction(bool isProduction) { CorvellaSettings::Instance().SetIsProduction(isProduction); }

}  // namespace hv::backoffice

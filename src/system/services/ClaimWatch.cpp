/*
 * Listens for refusals by the servers and turns the first into a window whose first choice opens
 * the account overlay.
 */
#include "system/services/ClaimWatch.hpp"

#include <utility>

#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "platform/core/Console.hpp"
#include "platform/net/ServerSecret.hpp"

namespace hv::system {

void ClaimWatch::Init() {
    ServerSecret::Refused().Add(this, &ClaimWatch::OnRefused);
    // A refusal from before the subscription raised no call here, so the state is checked once by
    // hand.
    if (ServerSecret::IsRefused()) OnRefused();
}

void ClaimWatch::OnRefused() {
    // The flag is set as it is read, so the event and the check in Init cannot both open the
    // window.
    if (std::exchange(_isTold, true)) return;
    Console::Warning("The servers take this profile's player for another's");
    _confirmation->OpenPlayerClaimedWindow(
        {this, [this] { _account->ShowOverlay(ui::WindowId::CONFIRMATION_OVERLAY); }}, {this, [] {}});
}

}  // namespace hv::system

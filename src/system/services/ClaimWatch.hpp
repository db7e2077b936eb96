#pragma once

#include "contracts/shell/Initialization.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::services {
class ICorvellaIDManager;
}

namespace hv::system {

class IConfirmationWindowService;

/// Says in the game when the servers refuse its requests because they take its player for another's: another
/// profile has claimed it, or the player has moved to the profile signed in to its account. Told once a run, with
/// the way back, signing in to the account, which brings the player's progress back to this profile.
class ClaimWatch final : public game::IInitializeManager, public Tracked {
public:
    void Init() override;

private:
    void OnRefused();

    Inject<IConfirmationWindowService> _confirmation{this};
    Inject<services::ICorvellaIDManager> _account{this};
    bool _isTold = false;
};

}  // namespace hv::system

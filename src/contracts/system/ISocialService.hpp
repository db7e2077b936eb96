#pragma once

#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::system {

/// The account button of the settings, the clans and the leaderboards.
class ISocialService : public virtual Injectable {
public:
    /// Online it opens the account overlay over `windowToReopen`, and calls `OnFailCallback`, which may be empty,
    /// when connecting fails. Offline it closes that window and opens the no-internet window, whose button brings it
    /// back.
    virtual void ProcessFBButton(ui::WindowId windowToReopen, Callback OnFailCallback) = 0;
};

}  // namespace hv::system

#pragma once

#include <memory>

#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::system {

class IConfirmationRouter;

/// Opens the confirmation windows with their fixed texts.
class IConfirmationWindowService : public virtual Injectable {
public:
    /// `callback` runs when the player confirms.
    virtual void OpenNoInternetConnectionWindowOverlay(Callback callback,
                                                       std::shared_ptr<IConfirmationRouter> router = nullptr) = 0;
};

}  // namespace hv::system

#pragma once

#include <memory>
#include <string>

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
    /// A failure, told by its text and title keys. A service that has no window of its own for it offers the same way
    /// on as the no-internet window.
    virtual void OpenFailedWindowOverlay(const std::string& textKey, const std::string& titleKey, Callback callback,
                                         std::shared_ptr<IConfirmationRouter> router = nullptr) {
        OpenNoInternetConnectionWindowOverlay(std::move(callback), std::move(router));
    }
};

}  // namespace hv::system

#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::ui {

/// A manager that has an icon on the map's HUD.
class IHUDIconPresentedManager : public virtual Injectable {
public:
    /// The icon is shown while this holds.
    virtual bool IsIconAvailable() const = 0;

    /// Written by the panel that shows the icon.
    int IconOrder = 0;
    /// Raised with the manager's contract whenever its icon may have to appear or vanish.
    OneListener<TypeId> OnIconAvailabilityChangedEvent;
};

}  // namespace hv::ui

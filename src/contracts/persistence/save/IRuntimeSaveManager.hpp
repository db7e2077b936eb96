#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// Decides when the save is written and when the whole progress is uploaded with it.
class IRuntimeSaveManager : public virtual Injectable {
public:
    /// Does nothing while tracking is off or nothing has changed.
    virtual void ForceSaveProgress(bool withServerProgress) = 0;

    /// Off until start-up has initialised the managers.
    bool TrackingChangesEnabled = false;
    /// An upload that was started here has ended, well or not.
    OneListener<> OnSaveCompletedEvent;
};

}  // namespace hv::persistence

#pragma once

#include "contracts/persistence/save/ISaveManager.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// Decides when the save is written and when the whole progress is uploaded with it.
class IRuntimeSaveManager : public virtual Injectable {
public:
    /// Does nothing while tracking is off or nothing has changed.
    virtual void ForceSaveProgress(bool withServerProgress) = 0;
    /// Writes the save now, changed or not. For what a server has counted as the player's (a team mate's life, a
    /// gift, a purchase, a prize whose handing out the server marks), which a game ended before its next pause must
    /// not lose: call it as soon as the items are granted, and tell the server that a prize was handed out only from
    /// `onWritten`, which hears in a later frame whether the save reached the disk. False, and `onWritten` is not
    /// called, while nothing can be written yet (before start-up has applied the save) or the save could not be made.
    virtual bool SaveAtOnce(SaveDone onWritten = {}) = 0;

    /// Off until start-up has initialised the managers.
    bool TrackingChangesEnabled = false;
    /// An upload that was started here has ended, well or not.
    OneListener<> OnSaveCompletedEvent;
};

}  // namespace hv::persistence

#pragma once

#include <vector>

#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::persistence {

class ISavableManager;

/// Whether the save reached the disk, told on the game's thread in a later frame.
using SaveDone = Delegate<void(bool isWritten)>;

/// Writes and reads the one save file.
class ISaveManager : public virtual Injectable {
public:
    /// Makes the file's content and hands it to the writer; returns false when it could not be made, and then
    /// `onDone` is not called. A failure, then or on the disk, is logged and leaves the previous file as it was.
    virtual bool Save(const std::vector<ISavableManager*>& models, SaveDone onDone = {}) = 0;
    /// Empty when there is no file or it cannot be read.
    virtual ManagerSavesDTO Load() = 0;

    /// A save that could not be made or written, with why; what is in memory stays to be saved again.
    OneListener<const std::string&> OnSaveFailed;
};

}  // namespace hv::persistence

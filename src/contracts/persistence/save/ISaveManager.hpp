#pragma once

#include <vector>

#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

class ISavableManager;

/// Writes and reads the one save file.
class ISaveManager : public virtual Injectable {
public:
    /// Returns whether the file was written. A failure is logged and leaves the previous file as it was.
    virtual bool Save(const std::vector<ISavableManager*>& models) = 0;
    /// Empty when there is no file or it cannot be read.
    virtual ManagerSavesDTO Load() = 0;
};

}  // namespace hv::persistence

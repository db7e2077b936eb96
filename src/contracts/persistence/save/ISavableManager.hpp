#pragma once

#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// A manager with state in the local save. Its record is kept under its class name, which must therefore not change.
class ISavableManager : public virtual Injectable {
public:
    /// Back to the state of a fresh install.
    virtual void Reset() = 0;
    virtual SaveRecord GetSaveDTO() = 0;
    /// No record, or one of another type, means that nothing was saved.
    virtual void ApplySaveDTO(const SaveRecord& save) = 0;

    OneListener<> OnChange;
};

/// A manager with a part in the progress that the server keeps.
class IServerSavableManager : public virtual Injectable {
public:
    virtual SaveRecord GetServerSaveDTO() = 0;
    /// `isRestore` is true when the part comes with a whole progress that replaces the local one.
    virtual void ApplyServerSaveDTO(const SaveRecord& save, bool isRestore) = 0;
};

/// For managers that may not be bound.
struct ServerSavableHelper {
    static SaveRecord GetSaveDTO(IServerSavableManager* manager) {
        return manager ? manager->GetServerSaveDTO() : SaveRecord();
    }
    static void ApplySaveDTO(IServerSavableManager* manager, const SaveRecord& save, bool isRestore) {
        if (manager) manager->ApplyServerSaveDTO(save, isRestore);
    }
};

}  // namespace hv::persistence

#pragma once

#include <string>

#include "contracts/persistence/save/SaveRecord.hpp"

namespace hv::persistence {

/// Marks the records of the local save. It has no fields, so a field list need not name it.
struct ManagerSaveDTOBase {};

/// The content of one save: records by the class name of the manager that gave them.
struct ManagerSavesDTO {
    /// Filled only by the JSON save and by earlier versions.
    OrderedMap<std::string, SaveRecord> Saves;
    OrderedMap<std::string, SaveRecord> SavesDict;

    /// Empty when neither map has the name.
    SaveRecord Find(const std::string& managerName) const;
    std::string ToString() const;
};
HV_RECORD(ManagerSavesDTO, (), (Saves, SavesDict))

}  // namespace hv::persistence

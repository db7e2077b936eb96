/*
 * Looks a manager's record up in both maps of a save and prints the contents of Saves as text.
 */
#include "contracts/persistence/save/ManagerSavesDTO.hpp"

#include <fmt/format.h>

namespace hv::persistence {

SaveRecord ManagerSavesDTO::Find(const std::string& managerName) const {
    // SavesDict wins when both maps hold the name; Saves is the fallback.
    const SaveRecord* record = SavesDict.Find(managerName);
    if (!record) record = Saves.Find(managerName);
    return record ? *record : SaveRecord();
}

std::string ManagerSavesDTO::ToString() const {
    std::string text;
    for (const auto& [name, record] : Saves)
        text += fmt::format("{0}\n[{1}, {2}]\n{0}\n", "-------------------------", name, ToJson(record));
    return text;
}

}  // namespace hv::persistence

#pragma once

#include <optional>
#include <string>

#include "contracts/persistence/IABTestManager.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::persistence {

struct ABTestSaveDTO : ManagerSaveDTOBase {
    std::optional<ActiveABTestDTO> ActiveABTest;

    std::string ToString() const;
};
HV_RECORD(ABTestSaveDTO, (), (ActiveABTest))

/// The game assigns no test itself; it only carries one from save to save.
class ABTestManager final : public IABTestManager, public ISavableManager {
public:
    void Reset() override;
    SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const SaveRecord& save) override;
};

}  // namespace hv::persistence

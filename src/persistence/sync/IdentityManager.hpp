#pragma once

#include <cstdint>
#include <string>

#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"

namespace hv::persistence {

struct IdentitySaveDTO : ManagerSaveDTOBase {
    /// Never applied: the player id is always the device's own.
    std::string PlayerId;
    int64_t DeviceId = NoDeviceId;
    std::string ChosenAccount;
    bool IsPlayerBroad = false;

    std::string ToString() const;
};
HV_RECORD(IdentitySaveDTO, (), (PlayerId, DeviceId, ChosenAccount, IsPlayerBroad))

class IdentityManager final : public IIdentityManager {
public:
    /// The player category that testers chose in the build configuration; `None` at the start of a run.
    static services::BankDebugType& PlayerDebugCategory();

    std::string PlayerId() const override;
    int64_t DeviceId() const override { return _deviceId; }
    void SetDeviceId(int64_t deviceId) override;

    void Reset() override;
    SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const SaveRecord& save) override;

private:
    int64_t _deviceId = NoDeviceId;
};

}  // namespace hv::persistence

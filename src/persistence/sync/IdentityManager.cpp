/*
 * Holds the ids under which the player is known and saves them. Reset and loading share one path,
 * ApplySaveDTO, in which an empty or unreadable record gives the defaults.
 */
#include "persistence/sync/IdentityManager.hpp"

#include <fmt/format.h>
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"

namespace hv::persistence {

namespace {

struct CategorySetting {
    services::BankDebugType value = services::BankDebugType::None;
};
PerRun<CategorySetting> playerDebugCategory;

}  // namespace

services::BankDebugType& IdentityManager::PlayerDebugCategory() { return playerDebugCategory->value; }

std::string IdentitySaveDTO::ToString() const {
    return fmt::format(" - Identity Save - \nplayer id      : {}\ndevice id      : {}\nchosen account : {}\n", PlayerId,
                       DeviceId, ChosenAccount);
}

std::string IdentityManager::PlayerId() const { return Device::UniqueId(); }

void IdentityManager::SetDeviceId(int64_t deviceId) {
    // Only a real id that differs from the current one is announced, so a reset is silent here.
    // Listeners run before the field changes, and DeviceId still gives them the old id.
    if (deviceId != NoDeviceId && deviceId != 0 && deviceId != _deviceId) ServerIDChange.Invoke(deviceId);
    _deviceId = deviceId;
}

void IdentityManager::Reset() { ApplySaveDTO({}); }

SaveRecord IdentityManager::GetSaveDTO() {
    return IdentitySaveDTO{{}, PlayerId(), _deviceId, ChosenAccount, IsPlayerBroad};
}

void IdentityManager::ApplySaveDTO(const SaveRecord& save) {
    const IdentitySaveDTO record = save.Get<IdentitySaveDTO>().value_or(IdentitySaveDTO());
    SetDeviceId(record.DeviceId);
    ChosenAccount = record.ChosenAccount;
    IsPlayerBroad = record.IsPlayerBroad;
}

}  // namespace hv::persistence

/*
 * Keeps this game's entries of the cross-promotion list and tells whether one of them may be shown
 * now. Init asks the server for the list; OnLoaded replaces the stored entries and then tells the
 * listeners. Until that succeeds, the entries that ApplySaveDTO took from the save remain in use.
 */
#include "rewards/crosspromo/CrossPromoManager.hpp"

#include <algorithm>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::rewards {

struct CrossPromoSaveDTO {
    std::vector<CrossPromoData> Data;
};
HV_RECORD(CrossPromoSaveDTO, (), (Data))

void CrossPromoManager::Init() {
    _networkManager->SendRequest(persistence::ServerConstants::CROSS_PROMO_CONFIG_PATH,
                                 {this, &CrossPromoManager::OnLoaded});
}

void CrossPromoManager::OnLoaded(const persistence::ExtendedResponseData& response) {
    const auto config = response.IsProtocolError() || response.StatusCode == 0
                            ? std::nullopt
                            : _localDataManager->Deserialize<CrossPromoConfig>(response.Json);
    // The list from the save stays when the new one cannot be had.
    if (!config) {
        DebugLogger::Log("Cross Promo config request error!", LogTags::Requests, LogColor::Red);
        return;
    }
    // Cleared first because copy_if appends. A list that arrives without an entry for this game
    // leaves _data empty, unlike a failed request.
    _data.clear();
    std::ranges::copy_if(config->android, std::back_inserter(_data),
                         [](const CrossPromoData& entry) { return entry.name == ConfigProjectName; });
    OnChange.Invoke();
    // The map may already be up, its strip bound to the list from the save.
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<ICrossPromoManager>());
}

bool CrossPromoManager::IsAvailable(const CrossPromoData& entry) {
    const DateTime now = TimeHelper::Now();
    return DateOptions::ToDateTime(entry.showFrom) < now && DateOptions::ToDateTime(entry.showTo) > now;
}

// Checked against the clock at each call, so the answer can change without an event when a time
// window opens or ends.
bool CrossPromoManager::IsIconAvailable() const { return std::ranges::any_of(_data, &CrossPromoManager::IsAvailable); }

persistence::SaveRecord CrossPromoManager::GetSaveDTO() { return CrossPromoSaveDTO{_data}; }

void CrossPromoManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<CrossPromoSaveDTO>();
    // A save without this record empties the list, so no entries from before the load stay behind.
    _data = record ? record->Data : std::vector<CrossPromoData>();
}

}  // namespace hv::rewards

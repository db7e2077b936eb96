/*
 * Brings a save written by an older version up to the running one. ApplySaveDTO records which
 * version wrote the save; Init then compares it with the running version, performs each step whose
 * threshold it lies below, and stores the running version. The save has to be applied before Init,
 * because until then _clientVersion equals the running version and Init returns at once.
 */
#include "map/progress/MigrationManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/device/Device.hpp"

namespace hv::map {
namespace {

using Version = ClientVersionUtilites::VersionNumber;

std::string Text(const Version& version) { return fmt::format("{}", fmt::join(version, ".")); }

std::optional<Version> TryParse(std::string_view text) {
    try {
        return ClientVersionUtilites::Parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

const Version AppVersionsConstants::v1_1_12 = {1, 1, 12};
const Version AppVersionsConstants::v1_1_15 = {1, 1, 15};
const Version AppVersionsConstants::v1_1_19 = {1, 1, 19};

Version MigrationManager::RuntimeVersion() { return TryParse(AppInfo::Version()).value_or(Version{0, 0, 0}); }

void MigrationManager::Init() {
    const Version runtime = RuntimeVersion();
    if (_clientVersion == runtime) return;
    // This is a reference, so it changes with _clientVersion; the assignment has to stay after the
    // last comparison.
    const Version& from = _clientVersion;

    // Versions compare number by number: a save from 1.1.12 skips this step but qualifies for the
    // two below. This step goes first because the next one reads the star count that it fills.
    if (from < AppVersionsConstants::v1_1_12 && _inventoryManager && _inventoryManager->Stars() == 0) {
        _inventoryManager->Add(economy::GeneralItemId::Star, _mapProgressManager->TotalStars(), false);
        _mapProgressManager->ApplyAllPointsSyncFlag(true);
    }
    if (from < AppVersionsConstants::v1_1_15 && _starChestManager && _inventoryManager)
        _starChestManager->SetTotalStars(std::clamp(_inventoryManager->Stars(), 0, _starChestManager->NeedStars()));
    if (from < AppVersionsConstants::v1_1_19 && _adsManager) _adsManager->Reset();

    _clientVersion = runtime;
    OnChange.Invoke();
}

void MigrationManager::Reset() { _clientVersion = RuntimeVersion(); }

persistence::SaveRecord MigrationManager::GetSaveDTO() { return ClientSaveDTO{.Version = Text(_clientVersion)}; }

void MigrationManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<ClientSaveDTO>();
    // A save without a readable version counts as written by the running one, so Init then runs no
    // step.
    const std::optional<Version> saved = record ? TryParse(record->Version) : std::nullopt;
    _clientVersion = saved.value_or(RuntimeVersion());
}

void SavableHelper::LogFailure(std::string_view message) {
    DebugLogger::LogError(message, LogTags::Save, LogColor::DarkRed);
}

}  // namespace hv::map

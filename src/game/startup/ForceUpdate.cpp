/*
 * Holds back a client whose version is below the minimum set for its platform. `ForceUpdateState`
 * queues the download, the check and the switch to the CDN state, and the first two meet in the
 * file at `LocalCopyPath`: one writes it, the other reads it. `ForceUpdateManager` notes in the
 * player preferences that a client was found too old, and clears that note when the reward is
 * collected.
 */
#include "game/startup/ForceUpdate.hpp"

#include <charconv>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/GenericActions.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "game/startup/Downloads.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "ui/windows/ShowWindowAction.hpp"

namespace hv::game {
namespace {

std::string LocalCopyPath() {
    return persistence::LocalPathConstants::APPLICATION() + "/" + persistence::LocalPathConstants::FORCE_UPDATE +
           persistence::LocalPathConstants::ModelsJsonFormat;
}

// The parts compare as numbers, so 1.9 is below 1.10. Equal versions give false, which lets the
// minimum itself pass.
bool IsVersionBelow(const std::vector<int>& installed, const std::vector<int>& minimum) {
    // Lexicographic order is the rule: an absent part ranks below every present one.
    return std::ranges::lexicographical_compare(installed, minimum);
}

}  // namespace

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    constexpr size_t FewestParts = 2;
    constexpr size_t MostParts = 4;
    std::vector<int> parts;
    for (const std::string& part : Split(text, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The number has to fill its part: "3b" stops at the b, "-1" parses but is negative, and a
        // value too large for an int sets the error. One bad part rejects the whole text.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0) return std::nullopt;
        parts.push_back(number);
    }
    if (parts.size() < FewestParts || parts.size() > MostParts) return std::nullopt;
    return parts;
}

bool ForceUpdateManager::IsPendingRewards() const {
    return _playerPrefsManager->IsNeedUpdateReward() || _playerPrefsManager->IsNeedUpdateApp();
}

void ForceUpdateManager::ReportClientDeprecated() {
    _playerPrefsManager->SetIsNeedUpdateReward(true);
    _playerPrefsManager->SetOldVersionApp(AppInfo::Version());
}

void ForceUpdateManager::CollectReward() {
    // Taken by value, so that the report at the end lists the same rewards that were added,
    // whatever adding them does to the configuration.
    const std::vector<persistence::RewardItem> rewards = _localDataManager->Config().forceUpdateReward;
    for (const persistence::RewardItem& item : rewards) _inventoryManager->Add(item.Id, item.Quantity, false);
    _playerPrefsManager->SetIsNeedUpdateApp(false);
    _playerPrefsManager->SetIsNeedUpdateReward(false);
    _playerPrefsManager->SetOldVersionApp("-1");
    _analyticManager->PlainRewardCollect(rewards, services::Locations::ForceUpdateReward);
}

bool DownloadForceUpdateAction::Do() {
    // The time makes the address differ from one second to the next, so a cache that goes by the
    // full address holds no earlier answer for it.
    const std::string url =
        persistence::ServerConstants::FORCE_UPDATE_ROUTE.Url() + "?jj=" + std::to_string(Clock::UtcNow().UnixSeconds());
    _networkManager->SendRequest(url, {this, &DownloadForceUpdateAction::OnAnswer});
    _wait.Begin(*_timer, [this] { Complete(true); });  // The copy at hand decides.
    // The action ends later, from `OnAnswer` or from the wait, whichever comes first. Both
    // complete it with true, so an unreachable server does not hold the start by itself.
    return false;
}

void DownloadForceUpdateAction::OnAnswer(const persistence::ExtendedResponseData& response) {
    constexpr int FirstFailure = 400;
    // Past the deadline the action has completed already; going on would complete it twice and
    // change the file after the check was free to read it.
    if (!_wait.Answer()) return;
    // Only a description replaces the one at hand: an error page or a cut answer would lift a real minimum.
    if (response.StatusCode < FirstFailure) {
        if (IsRecordWith(response.Json, {"Platforms"}) &&
            _localDataManager->Deserialize<ForceUpdateConfigDTO>(response.Json))
            _localDataManager->SaveData(LocalCopyPath(), response.Json);
        else
            Console::Warning("The forced-update description from the server is not one; the old copy stays");
    }
    Complete(true);
}

bool CheckClientForForceUpdateAction::Do() {
    const std::string text = _localDataManager->LoadData(LocalCopyPath(), true);
    // With no stored text, no readable description or no entry for this platform there is no
    // minimum to enforce, so the check passes.
    if (text.empty()) return true;
    const std::optional<ForceUpdateConfigDTO> config = _localDataManager->Deserialize<ForceUpdateConfigDTO>(text);
    if (!config) return true;

    const int platform = static_cast<int>(persistence::ServerConstants::BundlesPlatform);
    const auto entry = std::ranges::find(config->Platforms, platform, &PlatformConfigDTO::Platform);
    if (entry == config->Platforms.end()) return true;

    const std::optional<std::vector<int>> installed = ParseVersion(AppInfo::Version());
    const std::optional<std::vector<int>> minimum = ParseVersion(entry->MinVersion);
    if (!installed || !minimum) {
        Console::Warning("The forced update compares \"{}\" with \"{}\", which is not a version; the check passes",
                         AppInfo::Version(), entry->MinVersion);
        return true;
    }
    if (!IsVersionBelow(*installed, *minimum)) return true;

    // Recorded now because this action does not finish: `IsPendingRewards` answers true from here
    // until `CollectReward` clears the flags.
    _forceUpdateManager->ReportClientDeprecated();
    auto data = std::make_shared<ForceUpdateRequiredWindowData>();
    data->Rewards = entry->Rewards;
    data->DisableBack = true;
    _actionManager->AddAction(std::make_shared<HideLoadingAction>(false));
    _actionManager->AddAction(std::make_shared<ui::ShowWindowAction>(ui::WindowId::FORCE_UPDATE_REQUIRED, data));
    // It never completes: the game stays here until the player updates.
    return false;
}

bool ForceUpdateState::Do() {
    // The order matters: the check reads what the download saved, and the switch comes last, so
    // that a check that never completes keeps the game out of the CDN state.
    AddActions({std::make_shared<DownloadForceUpdateAction>(), std::make_shared<CheckClientForForceUpdateAction>(),
                std::make_shared<SwitchGameStateAction>(GameState::CDN)});
    return true;
}

}  // namespace hv::game

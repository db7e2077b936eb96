#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "game/startup/Downloads.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::persistence {
class INetworkManager;
struct ExtendedResponseData;
}  // namespace hv::persistence

namespace hv::game {

/// Two to four dot-separated numbers; nothing for any other text. A version with fewer parts ranks below one that
/// has more and agrees with it, so "1.2" is below "1.2.0".
std::optional<std::vector<int>> ParseVersion(std::string_view text);

class ForceUpdateManager final : public IForceUpdateManager {
public:
    bool IsPendingRewards() const override;
    void ReportClientDeprecated() override;
    void CollectReward() override;

private:
    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

/// Fetches the description; an answer that is not one keeps the copy at hand.
class DownloadForceUpdateAction final : public ActionBase {
    bool Do() override;
    void OnAnswer(const persistence::ExtendedResponseData& response);

    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<ITimer> _timer{this};
    ServerWait _wait;
};

/// Stops the start-up, with the update window open, when the installed version is below the minimum.
class CheckClientForForceUpdateAction final : public ActionBase {
    bool Do() override;

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IForceUpdateManager> _forceUpdateManager{this};
    Inject<ActionManager> _actionManager{this};
};

class ForceUpdateState final : public ActionBase {
    bool Do() override;
};

}  // namespace hv::game

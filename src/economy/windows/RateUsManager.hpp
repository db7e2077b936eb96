#pragma once

#include <optional>

#include "contracts/economy/IRateUsManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"

namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IPlayerManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::economy {

/// Offers the rate-us window within its level range and no more often than its delay, until the player rates,
/// or declines for the running version. The answers live in the stored settings, apart from the save.
class RateUsManager final : public IRateUsManager, public Tracked {
public:
    static constexpr char RATE_US_KEY[] = "rateUsWindowOpenTime";
    static constexpr char RATE_US_LIKE[] = "_rateUsLike";
    static constexpr char RATE_US_DISLIKE[] = "_rateUsDisLike";

    void Init() override;
    void CheckRateUsWindow() override;
    void SaveRateUsOpenTime() override;
    void SaveRateUsLike() override;
    void SaveRateUsDizlike() override;

private:
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    std::optional<persistence::RateUs> _rateUs;
};

}  // namespace hv::economy

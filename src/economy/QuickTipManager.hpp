/*
 * Keeps the list of levels whose tip is used up and answers from it, with the help of the injected
 * managers, whether a tip is due. Once a level is listed its tip stays off until Reset or
 * ApplySaveDTO replaces the list.
 */
#pragma once

#include <vector>

#include "contracts/economy/IQuickTipManager.hpp"

namespace hv::economy {
class ICoinsShopManager;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IMapProgressManager;
}

namespace hv::economy {

class QuickTipManager final : public IQuickTipManager {
public:
    // Compared for equality, so 2 or 4 attempts give no tip.
    static constexpr int ATTEMPTS_FOR_PRESENT = 3;

    bool IsAvailable() const override;
    HelpBooster CalculateHelpBooster() override;

    void ReportBoosterUsed() override;
    void ReportLose() override;
    void ValidateAvailability() override;

    void Reset() override { _presentedLevels.clear(); }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    bool WasPresented() const;

    Inject<ICoinsShopManager> _coinsShop{this};
    Inject<IInventoryManager> _inventory{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<map::IMapProgressManager> _mapProgress{this};

    /// The levels at which the tip was shown or is pointless.
    std::vector<int> _presentedLevels;
};

}  // namespace hv::economy

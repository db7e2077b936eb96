/*
 * Gives the reward windows free functions that offer a level, send rewards to the HUD, write a
 * reward's amount and fill a progress bar. They keep no state; what they work on comes in as
 * arguments or through the injector.
 */
#include "rewards/common/WindowParts.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::rewards {

void OpenMaxLevelStart(level::IZirur2Bridge& bridge, ui::IWindowsManager& windows) {
    // Comes before the check below, which names no level and so depends on what the bridge has
    // selected.
    bridge.SetMaxLevelIndex();
    // A level that cannot be read is not offered; the player is told why, and plays on by Play once it is there.
    if (!bridge.IsLevelLoaded()) return bridge.TellLevelUnavailable({});
    windows.Open(ui::WindowId::LEVEL_START);
}

void FlyRewardsToHud(IInjector& injector, std::vector<persistence::RewardItem> rewards, Callback done) {
    const ui::WindowRow* row = ui::WindowTable::Find(ui::WindowId::ACHIEVE_REWARD);
    // On this path done runs before the function returns; on the other it is handed over with the
    // window's data.
    if (!row || !row->Class()) {
        auto& inventory = injector.Require<economy::IInventoryManager>();
        inventory.ForceSyncCoins();
        inventory.ForceSyncVisibleItems();
        return done();
    }
    auto& windows = injector.Require<ui::IWindowsManager>();
    auto flight = std::make_shared<AnimateAchieveRewardWindowData>();
    flight->Callback = std::move(done);
    flight->Rewards = std::move(rewards);
    windows.Open(ui::WindowId::ACHIEVE_REWARD, flight);
}

std::string RewardCountText(const persistence::RewardItem& item) {
    using enum economy::GeneralItemId;
    const bool isTimed = item.Id == InfinityLives || item.Id == InfinityLineBooster || item.Id == InfinityBombBooster ||
                         item.Id == InfinityColorBombBooster;
    // For a timed item Quantity is a length of time, not a number of pieces.
    if (isTimed) return TimeHelper::Format(item.Quantity, false, true, false, false);
    return "x" + std::to_string(item.Quantity);
}

void SetPillProgress(Slider& bar, float value) {
    bar.SetValueWithoutNotify(value);
    // Read back after the value is set, so the bar's own range decides what is empty: on a bar
    // from 0 to 10, a value of 1 gives 0.1 and shows the fill. A bar without a "Fill" object just
    // takes the value.
    if (SceneObject* fill = bar.Object().FindDescendant("Fill")) fill->SetActive(bar.NormalizedValue() > 0);
}

}  // namespace hv::rewards

#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/config/RewardItem.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv {
class IInjector;
class Slider;
}  // namespace hv
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

using ui::DespawnMascot;
using ui::SetActive;
using ui::SetButtonLabel;
using ui::SetText;
using ui::SpawnMascot;

/// Selects the highest open level and offers to start it.
void OpenMaxLevelStart(level::IZirur2Bridge& bridge, ui::IWindowsManager& windows);

/// Sends what the inventory holds and the HUD does not show yet flying there, then calls back; without the window
/// that does so, the HUD shows the new counts at once.
void FlyRewardsToHud(IInjector& injector, std::vector<persistence::RewardItem> rewards, Callback done);

/// Fills a bar whose fill is a pill with round ends, never narrower than it is tall: an empty bar shows no fill at all,
/// where the pill's least width would read as a first step.
void SetPillProgress(Slider& bar, float value);

/// "x5", or a duration with unit letters for what is unlimited for a time.
std::string RewardCountText(const persistence::RewardItem& item);

}  // namespace hv::rewards

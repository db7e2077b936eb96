#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "platform/records/Enum.hpp"
#include "platform/records/Fields.hpp"

namespace hv::rewards {

enum class SpinType { Default, Free, Paid, Ads };
HV_ENUM(SpinType, Default, Free, Paid, Ads)

/// The player's visible levels, both ends included.
struct LevelAppearanceInterval {
    int minLevel = 0;
    int maxLevel = 0;
};
HV_RECORD(LevelAppearanceInterval, (), (minLevel, maxLevel))

/// The chance of each sector, in percent, from the spin of that number on.
struct SpinProbabilitiesGroup {
    int spinNumber = 0;
    std::vector<float> probabilities;
};
HV_RECORD(SpinProbabilitiesGroup, (), (spinNumber, probabilities))

/// The wheel while the player's level lies in the interval: what each of its eight sectors gives.
struct LevelIntervalConfig {
    /// The bank product of the paid spin.
    std::string id;
    LevelAppearanceInterval levelInterval;
    /// In percent, as the golden wheel advertises it.
    int paidRewardIncreaseRate = 0;
    economy::GeneralItemId rewardsType = economy::GeneralItemId::Coin;
    std::vector<int> rewardsValues;
    std::vector<SpinProbabilitiesGroup> probabilities;
};
HV_RECORD(LevelIntervalConfig, (),
          (id, levelInterval, paidRewardIncreaseRate, rewardsType, rewardsValues, probabilities))

/// "WheelOfFortuneFreeSpinConfig" or "WheelOfFortunePaidSpinConfig".
struct SpinSettingsConfig {
    SpinType type = SpinType::Default;
    /// Seconds between free spins; read from the free wheel only.
    int spinCooldown = 0;
    std::vector<LevelIntervalConfig> configsArray;
};
HV_RECORD(SpinSettingsConfig, (), (type, spinCooldown, configsArray))

}  // namespace hv::rewards

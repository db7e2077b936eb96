/*
 * Keeps a timed unlimited period as an end time plus a flag that its end is still to be reported.
 */
#include "contracts/economy/BoosterModel.hpp"

#include <algorithm>
#include <limits>

#include "framework/time/TimeHelper.hpp"

namespace hv::economy {

BoosterModel::BoosterModel(const persistence::BoosterDTO& dto) : Type(dto.Type), Count(dto.Count) {
    SetTime(DateTime() + TimeSpan(dto.UnlimitedTime));
}

bool BoosterModel::IsUnlimited() const { return _unlimitedTime > TimeHelper::UtcNow(); }

int BoosterModel::UnlimitedTimeSec() const {
    const int64_t seconds = (_unlimitedTime - TimeHelper::UtcNow()) / std::chrono::seconds(1);
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

void BoosterModel::SetTime(DateTime end) {
    _unlimitedTime = end;
    // Or-ing keeps an unreported end when the new time is already past; a record loaded after
    // expiry leaves the flag unset.
    _isUnlimitedActive |= IsUnlimited();
}

void BoosterModel::SetTime(int seconds) {
    if (seconds > 0) SetTime(std::max(_unlimitedTime, TimeHelper::UtcNow()) + std::chrono::seconds(seconds));
}

// The time check comes first, so a running period keeps its flag.
bool BoosterModel::TakeUnlimitedEnd() { return !IsUnlimited() && std::exchange(_isUnlimitedActive, false); }

}  // namespace hv::economy

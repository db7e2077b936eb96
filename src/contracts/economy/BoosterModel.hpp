#pragma once

#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::economy {

/// What the player owns of one kind of booster.
class BoosterModel {
public:
    BoosterModel() = default;
    BoosterModel(GeneralItemId type, int count) : Type(type), Count(count) {}
    explicit BoosterModel(const persistence::BoosterDTO& dto);

    /// The end of the unlimited period, in UTC; the earliest date when there never was one.
    DateTime UnlimitedTime() const { return _unlimitedTime; }
    bool IsUnlimited() const;
    int UnlimitedTimeSec() const;
    void SetTime(DateTime end);
    /// Extends a running period, or starts one now.
    void SetTime(int seconds);
    /// True once for each period that has run out.
    bool TakeUnlimitedEnd();

    persistence::BoosterDTO GetDTO() const { return {Type, _unlimitedTime.Ticks, Count}; }

    GeneralItemId Type = GeneralItemId::None;
    int Count = 0;

private:
    bool _isUnlimitedActive = false;
    DateTime _unlimitedTime;
};

}  // namespace hv::economy

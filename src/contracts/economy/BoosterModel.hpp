#pragma once

#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::economy {

/// What the player owns of one kind of booster.
class BoosterModel {
public:
    BoosterModel() = default;
    BoosterModel(GeneralItemId type, int count) : Type(type), Count(count) {}
    explicit BoosterModel(const persistence::BoosterDTO& dto)
        : Type(dto.Type), Count(dto.Count), _unlimitedTime(DateTime() + TimeSpan(dto.UnlimitedTime)) {}

    /// The end of the unlimited period, in UTC; the earliest date when there never was one.
    DateTime UnlimitedTime() const { return _unlimitedTime; }
    persistence::BoosterDTO GetDTO() const { return {Type, _unlimitedTime.Ticks, Count}; }

    GeneralItemId Type = GeneralItemId::None;
    int Count = 0;

private:
    DateTime _unlimitedTime;
};

}  // namespace hv::economy

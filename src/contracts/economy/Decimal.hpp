#pragma once

#include <cmath>
#include <cstdint>

#include "platform/records/Fields.hpp"

namespace hv::economy {

/// An amount of money in ten-thousandths, so that prices add and compare without rounding.
struct Decimal {
    int64_t Units = 0;

    static Decimal FromDouble(double value) { return {static_cast<int64_t>(std::llround(value * 10000.0))}; }
    double ToDouble() const { return static_cast<double>(Units) / 10000.0; }
    auto operator<=>(const Decimal&) const = default;
};
HV_RECORD(Decimal, (), (Units))

}  // namespace hv::economy

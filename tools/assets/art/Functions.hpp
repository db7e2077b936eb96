#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// A colour with channels from 0 to 1.
struct Rgba {
    double R, G, B, A;

    /// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static Rgba Parse(std::string_view text);
    std::string ToHex() const;
};

/// Calls one of the functions that expressions may use.
Json CallFunction(const std::string& name, const Json& arguments);

}  // namespace hv::pipeline

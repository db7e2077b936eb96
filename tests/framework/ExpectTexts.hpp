#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/util/Helper.hpp"
#include "platform/core/Strings.hpp"

namespace hv::test {

using Texts = std::vector<std::pair<std::string, std::string>>;

/// Each pair is a text made and the one expected; "_" in an expected text stands for the thin space.
inline void ExpectTexts(const Texts& cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, ReplaceAll(expected, "_", ThinSpace));
}

}  // namespace hv::test

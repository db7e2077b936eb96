#include <gtest/gtest.h>

#include "rewards/window/FirstAttemptWindow.hpp"

namespace hv::rewards {
namespace {

TEST(FirstAttemptFill, OneCrownShowsASliverAndNoneShowsNothing) {
    const struct {
        int crowns, total;
        float fill;
    } cases[] = {{0, 20, 0}, {1, 20, 0.085f}, {2, 20, 0.1f}, {20, 20, 1}, {25, 20, 1}, {3, 0, 0}};
    for (const auto& [crowns, total, fill] : cases)
        EXPECT_FLOAT_EQ(FirstAttemptWindowMediator::Fill(crowns, total), fill) << crowns << " of " << total;
}

}  // namespace
}  // namespace hv::rewards

/*
 * Runs TuningFor over memory sizes on both sides of its two thresholds and compares the frame rate
 * and the texture resolution.
 */
#include <gtest/gtest.h>

#include "game/composition/HalvaneStartBehaviour.hpp"

namespace hv::game {
namespace {

// The device's memory alone decides: the screen's size has no say.
TEST(StartBehaviour, TheDevicesMemoryChoosesTheFrameRateAndTheTexturesAtTheirBounds) {
    struct Case {
        int megabytes;
        int frameRate;
        bool halfResolution;
    };
    // Each bound belongs to the lower tier: 512 still halves the textures and 1024 still runs at
    // 30.
    for (const Case c : {Case{256, 30, true}, Case{512, 30, true}, Case{513, 30, false}, Case{1024, 30, false},
                         Case{1025, 60, false}, Case{16384, 60, false}}) {
        const BaseStartBehaviour::DeviceTuning tuning = BaseStartBehaviour::TuningFor(c.megabytes);
        EXPECT_EQ(tuning.targetFrameRate, c.frameRate) << c.megabytes << " MB";
        EXPECT_EQ(tuning.halfResolutionTextures, c.halfResolution) << c.megabytes << " MB";
    }
}

}  // namespace
}  // namespace hv::game

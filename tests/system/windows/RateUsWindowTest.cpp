/*
 * Takes the rating window through both answers and checks where each leads.
 */
#include <gmock/gmock.h>

#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, LikeGoesToTheStoreOnceAndDislikeToATicket) {
    Windows().Open(RATE_US);
    Settle();
    // Leaves just the addresses opened by the taps below to be counted.
    OpenedUrls();
    Tap("Like");
    Tap("Like");
    Settle();
    EXPECT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(rateUs.likes, 1);
    EXPECT_FALSE(IsOpen(RATE_US));

    Windows().Open(RATE_US);
    Settle();
    PressEscape();
    EXPECT_TRUE(IsOpen(RATE_US)) << "the back key leaves it open";
    Tap("Dislike");
    Settle();
    EXPECT_EQ(backOffice.tickets, 1);
    EXPECT_EQ(rateUs.dislikes, 1);
    // Counts both openings, the liked one included.
    EXPECT_EQ(rateUs.openings, 2);
    EXPECT_FALSE(IsOpen(RATE_US));
}

}  // namespace
}  // namespace hv::system::test

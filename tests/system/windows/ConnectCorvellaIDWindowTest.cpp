/*
 * Follows the connect window from a tap on its button to the login event, and checks that closing
 * it ends its interest in that event.
 */
#include <gmock/gmock.h>

#include "contracts/system/SystemWindowData.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, TheConnectWindowDropsItsLoginHandlerWhenItCloses) {
    const auto sequence = std::make_shared<ui::SequenceData>();
    int goneOn = 0;
    sequence->ABORTED = {this, [&] { ++goneOn; }};
    Windows().Open(CORVELLA_ID_CONNECT, std::make_shared<ConnectCorvellaIDWindowData>(sequence));
    Settle();
    Tap("Connect");
    Tap("Connect");
    EXPECT_EQ(account.overlays, 2);
    // The flag and the event of the account fake are set apart from each other, so a login takes
    // both.
    account.loggedIn = true;
    account.OnLoggedIn.Invoke();
    Settle();
    EXPECT_EQ(goneOn, 1);

    account.loggedIn = false;
    Windows().Open(CORVELLA_ID_CONNECT, std::make_shared<ConnectCorvellaIDWindowData>(sequence));
    Settle();
    // Connecting first leaves a login pending when the window closes; the last check depends on
    // that.
    Tap("Connect");
    Tap("Close");
    Settle();
    EXPECT_EQ(goneOn, 2);
    account.loggedIn = true;
    account.OnLoggedIn.Invoke();
    EXPECT_EQ(goneOn, 2) << "a later login reaches no window";
}

}  // namespace
}  // namespace hv::system::test

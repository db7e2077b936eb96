/*
 * Checks that server addresses follow the settings and the chosen server type at the time Url is
 * called.
 */
#include "contracts/persistence/network/ServerConstants.hpp"

#include <gtest/gtest.h>

#include "platform/core/Settings.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence;

TEST(ServerAddresses, FollowTheSettingsAndTheServerType) {
    const TestRun run;
    using namespace ServerConstants;
    Settings::Set("server", "http://127.0.0.1:5/");
    Settings::Set("server.game.dev", "dev.example");
    Settings::Set("version", "1.2");
    EXPECT_EQ(CDN_MANIFEST_PATH.Url(), "http://127.0.0.1:5/halvane2/assets/CDN/1.2/manifest.json");
    // After this call TIME uses the host from server.game.dev over https, while the chat address
    // is still built from the general server setting.
    SetHostName(DEV);
    EXPECT_EQ(TIME.Url(), "https://dev.example/halvane2/v1/time");
    EXPECT_EQ(ChatHost.Url(), "http://127.0.0.1:5/chat2/v1/chat/");
}

}  // namespace
}  // namespace hv::test

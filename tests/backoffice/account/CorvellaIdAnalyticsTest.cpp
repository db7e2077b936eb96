/*
 * Checks the exact text in which account analytics reach the plug-in. The back office has to be
 * initialised first, since events sent before that are dropped. The analytics object turns each
 * step into an event, and the call log shows it as a name followed by its number and text
 * parameters.
 */
#include <gmock/gmock.h>

#include "backoffice/account/CorvellaIdAnalytics.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "tests/backoffice/bridge/BridgeFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;
using testing::ElementsAre;

TEST_F(Bridges, AccountFunnelStepsAndErrorsCarryTheirParameters) {
    BackOffice::InitSDK();
    CorvellaIdAnalyticsImpl analytics;
    // Without an account, as after an expired token, the player counts as unregistered.
    analytics.SetAccount(nullptr);
    analytics.OnSignOutCompleted(AnalyticsWindowType::SignOutWindow, true);
    analytics.OnWindowClickAction(AnalyticsWindowType::GameWindow, "close", std::nullopt);
    analytics.OnError(ErrorEvent::CreateErrorEvent("auth", ErrorEventType::NetworkError, "facebook"));
    analytics.OnClick();
    // A pair is written as name=value and closed by "bo_sep" and a line break. The missing account
    // gives CurrentStatusCID=0 and the success flag gives Result=1, while the error event carries
    // no account status. The first parameter text is empty because no fractional numbers are sent.
    EXPECT_THAT(
        PluginCalls(),
        ElementsAre(
            "initSDK[]", R"(setCorvellaId[0,null])",
            R"(sendEvent["CIDfunnel","","Result=1bo_sep\nCurrentStatusCID=0bo_sep\n","Place=signOutWindowbo_sep\nAction=signOutbo_sep\nTriggerId=CID_offbo_sep\n"])",
            R"(sendEvent["CIDfunnel","","CurrentStatusCID=0bo_sep\n","Place=loginWindowbo_sep\nAction=clickbo_sep\nTriggerId=closebo_sep\n"])",
            R"(sendEvent["CIDError","","Error=2bo_sep\n","Action=authbo_sep\nService=facebookbo_sep\n"])",
            R"(sendEvent["CIDfunnel","","CurrentStatusCID=0bo_sep\n","Place=gameWindowbo_sep\nAction=clickbo_sep\nTriggerId=CIDbo_sep\n"])"));
}

}  // namespace
}  // namespace hv::test

/*
 * Checks that icon requests for anything but a web address are rejected without a call, and that
 * the icon cache and the input watch sit on the same scene object as the account component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backoffice/account/CorvellaIdComponent.hpp"
#include "backoffice/overlay/ui/ApplicationViews.hpp"
#include "backoffice/overlay/ui/InputManager.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST(OverlayIcons, OnlyWebAddressesAreFetched) {
    TestRun run;
    // Empties the log, so that the check after the loop sees only what these requests did.
    CallLog::Take();
    for (const char* url : {"file:///etc/hosts", "ftp://127.0.0.1/icon.png", "javascript:alert(1)", ""}) {
        const auto request = std::make_shared<LoadImageRequest>(url);
        request->Load();
        // Read straight after Load with no step in between, so the refusal has to be immediate.
        EXPECT_EQ(request->State(), PromiseState::Rejected) << url;
    }
    EXPECT_TRUE(CallLog::Take().empty()) << "nothing was asked for";
}

TEST(OverlayIcons, TheCacheAndTheKeyboardWatchLiveOnTheServicesOwnObject) {
    TestRun run;
    SceneObject& own = CorvellaIdVantorComponent::Instance().Object();
    // Compares addresses: it must be the very same object, not an equal one.
    EXPECT_EQ(&IconsManager::Instance().Object(), &own);
    EXPECT_EQ(&InputManager::Instance().Object(), &own);
    EXPECT_EQ(&IconsManager::Instance(), &IconsManager::Instance()) << "one of each";
}

}  // namespace
}  // namespace hv::test

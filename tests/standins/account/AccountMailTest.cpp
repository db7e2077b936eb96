#include <gmock/gmock.h>

#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

std::string ShownTexts() {
    std::string texts;
    for (const Text* text : Scene::FindComponents<Text>()) texts += text->GetText() + "\n";
    return texts;
}

TEST(AccountMail, ANewMailIsShownAsANotificationAndAnOldOneIsNot) {
    TestRun run;
    standins::InstallStandIns();
    const auto outbox = Folders::Persistent() / "Server" / "outbox";
    standins::WriteMail(outbox, {.to = "old@example.com", .code = 111111, .sent = 1});
    run.Step();
    standins::WriteMail(outbox, {.to = "ann@example.com", .code = 42, .sent = 2});
    for (int frame = 0; frame < 90; ++frame) run.Step();
    EXPECT_THAT(ShownTexts(), testing::HasSubstr("Your sign-in code is 000042"));
    EXPECT_THAT(ShownTexts(), testing::Not(testing::HasSubstr("111111")));
}

}  // namespace
}  // namespace hv::test

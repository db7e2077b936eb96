/*
 * Asks the server for sign-in codes over HTTP, lets frames run, and compares the codes in the
 * outbox folder with the text in the scene. The secret in a request's header decides whose mail it
 * is, so one device can play several profiles.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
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
    // The newline keeps a match from spanning two texts, as "123" and "456" would otherwise read
    // as 123456.
    for (const Text* text : Scene::FindComponents<Text>()) texts += text->GetText() + "\n";
    return texts;
}

TEST(AccountMail, TheDeviceShowsTheNewMailsThatItsProfileAskedForAndNoOthers) {
    TestRun run;
    standins::InstallStandIns();
    const auto outbox = Folders::Persistent() / "Server" / "outbox";
    // Written before the first step, so this mail already lies in the outbox when frames begin to
    // run.
    standins::WriteMail(outbox, {.to = "old@example.com", .code = 111111, .sent = 1});
    run.Step();
    // A code asked for by this profile, with its own secret, and one that another profile of the server asks for.
    const auto ask = [&](const std::string& address, const std::optional<std::string>& secret) {
        HttpRequest request{.url = Settings::Get("server") + "/corvella/v1/auth",
                            .method = HttpMethod::POST,
                            .body = Value::Of({{"email", address}}).ToJson()};
        request.headers["Content-Type"] = "application/json";
        // Without a secret here, the request goes out as this profile's own.
        if (secret) request.headers[ServerSecret::Header] = *secret;
        Http::Send(std::move(request));
        for (int frame = 0; frame < 90; ++frame) run.Step();
        // Starting from an empty list makes every mail count as new, so the last one is the answer
        // to this request.
        std::vector<std::string> seen;
        return standins::TakeNewMail(outbox, seen).back().code;
    };
    const std::string stranger(32, 'e');
    const int own = ask("Ann@example.com", std::nullopt);
    const int strangers = ask("bob@example.com", stranger);
    // Codes are padded to six digits: 42 is looked for as 000042.
    EXPECT_THAT(ShownTexts(), testing::HasSubstr(fmt::format("Your sign-in code is {:06}", own)));
    EXPECT_THAT(ShownTexts(), testing::Not(testing::HasSubstr(fmt::format("{:06}", strangers))))
        << "another player's mail";
    EXPECT_THAT(ShownTexts(), testing::Not(testing::HasSubstr("111111"))) << "a mail of an earlier run";
    // Nor a code that another profile asks for this profile's address, which opens nothing here.
    const int again = ask("ann@example.com", stranger);
    EXPECT_THAT(ShownTexts(), testing::Not(testing::HasSubstr(fmt::format("{:06}", again))));
}

}  // namespace
}  // namespace hv::test

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "framework/util/CryptoHelper.hpp"
#include "game/startup/Privacy.hpp"
#include "services/PlayerManager.hpp"
#include "standins/StandInServers.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

/// The requests that went out since the last look.
std::vector<std::string> Requests(Driver& driver) {
    std::vector<std::string> requests;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items())
        if (const Value* kind = call.Find("kind"); kind && kind->IsString() && kind->AsString() == "Request")
            requests.push_back(call["name"].AsString());
    return requests;
}

TEST(PlayerName, AShortNameIsRefusedWithoutARequestAndAnAcceptedOneIsSentAndKept) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("halvane-name-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::optional<standins::StandInServers> servers(std::in_place,
                                                    standins::StandInServers::Options{folder / "server", 0, 2});
    const DriverOptions options{.profile = folder / "player", .settings = {"server=" + servers->Url()}};
    {
        Driver driver(options);
        const DrivenGame game(driver);
        driver.Do("until state Main");
        driver.Do("until idle");
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Unnamed");
        driver.Do("open SETTINGS");
        driver.Do("wait 1");
        driver.Do("tap Buttons/Name");
        driver.Do("wait 1");
        driver.Do("calls");
        driver.Do("tap Input");
        driver.Do("type Al");
        driver.Do("tap Enter");
        driver.Do("wait 1");
        EXPECT_THAT(Requests(driver), testing::Not(testing::Contains(testing::HasSubstr("/name/"))));
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Unnamed");

        driver.Do("wait 4");
        driver.Do("tap Input");
        driver.Do("key Backspace");
        driver.Do("key Backspace");
        driver.Do("type Wren");
        driver.Do("tap Enter");
        driver.Do("wait 2");
        EXPECT_THAT(Requests(driver), testing::Contains(testing::HasSubstr("/user/name/set")));
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Wren");
    }
    {
        Driver driver(options);
        const DrivenGame game(driver);
        driver.Do("until state Main");
        driver.Do("until idle");
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Wren");
        auto& player = dynamic_cast<services::PlayerManager&>(game.Require<services::IPlayerManager>());
        const auto names = player.GetServerSaveDTO().Get<std::vector<persistence::NameDTO>>();
        ASSERT_TRUE(names);
        EXPECT_TRUE(std::ranges::any_of(*names, [](const persistence::NameDTO& entry) {
            return entry.ID == persistence::NamesSource::Settings && entry.Name == CryptoHelper::ToBase64("Wren");
        })) << "names travel in Base64";
    }
    servers.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hv::drive

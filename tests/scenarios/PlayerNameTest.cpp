/*
 * Types a player name in the settings and checks it in three places: the requests sent, the player
 * manager, and the data meant for the server. The server outlives both blocks, and both use the
 * same player, so the second game starts after the first has ended and must find the name it left.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/util/CryptoHelper.hpp"
#include "services/PlayerManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

namespace hv::drive {
namespace {

TEST(PlayerName, AShortNameIsRefusedWithoutARequestAndAnAcceptedOneIsSentAndKept) {
    const SharedServer server;
    {
        Driver driver(server.Player("player"));
        const StartedGame game(driver);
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
        EXPECT_THAT(SentRequests(), testing::Not(testing::Contains(testing::HasSubstr("/name/"))));
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Unnamed");

        driver.Do("wait 4");
        driver.Do("tap Input");
        // The refused name stays in the field, so its two letters are removed one by one;
        // otherwise the new name would be "AlWren".
        driver.Do("key Backspace");
        driver.Do("key Backspace");
        driver.Do("type Wren");
        driver.Do("tap Enter");
        driver.Do("wait 2");
        EXPECT_THAT(SentRequests(), testing::Contains(testing::HasSubstr("/user/name/set")));
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Wren");
    }
    {
        Driver driver(server.Player("player"));
        const StartedGame game(driver);
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Wren");
        // GetServerSaveDTO is called on the concrete class. The cast to a reference throws
        // std::bad_cast if another implementation is registered.
        auto& player = dynamic_cast<services::PlayerManager&>(game.Require<services::IPlayerManager>());
        const auto names = player.GetServerSaveDTO().Get<std::vector<persistence::NameDTO>>();
        ASSERT_TRUE(names);
        EXPECT_TRUE(std::ranges::any_of(*names, [](const persistence::NameDTO& entry) {
            return entry.ID == persistence::NamesSource::Settings && entry.Name == CryptoHelper::ToBase64("Wren");
        })) << "names travel in Base64";
    }
}

}  // namespace
}  // namespace hv::drive

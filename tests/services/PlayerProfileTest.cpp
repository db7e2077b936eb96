#include <gtest/gtest.h>

#include <map>

#include "framework/injection/Injector.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "services/PlayerManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using persistence::NameDTO;
using persistence::NamesSource;

using fakes::Dictionary;

struct Profile : testing::Test {
    Profile() {
        injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
        injector.Inject(player);
    }

    test::TestRun run;
    Dictionary dictionary;
    Injector injector;
    PlayerManager player;
};

TEST_F(Profile, AFreshProfileIsUnnamedInItsFirstSession) {
    player.ApplySaveDTO({});
    EXPECT_EQ(player.Name(), "Unnamed");
    EXPECT_TRUE(player.IsNameDefault());
    EXPECT_EQ(player.SessionNumber, 1);

    const auto saved = player.GetSaveDTO();
    player.ApplySaveDTO(saved);
    EXPECT_EQ(player.SessionNumber, 2) << "each start counts";
}

TEST_F(Profile, TheSettingsNameWinsAndServerNamesAreStoredEncoded) {
    player.ApplySaveDTO({});
    player.ApplyServerSaveDTO(std::vector<NameDTO>{{NamesSource::Settings, CryptoHelper::ToBase64("Wren")},
                                                   {NamesSource::Facebook, "Plain Name"}},
                              false);
    EXPECT_EQ(player.Name(), "Wren");
    const auto names = player.GetServerSaveDTO().Get<std::vector<NameDTO>>();
    ASSERT_TRUE(names);
    bool found = false;
    for (const auto& [source, name] : *names) {
        if (source == NamesSource::Facebook) found = CryptoHelper::FromBase64(name) == "Plain Name";
    }
    EXPECT_TRUE(found) << "a plain name from the server is kept in Base64";
    EXPECT_TRUE(dictionary.values.contains("RETENTION_DAY_INSTALL"));
}

}  // namespace
}  // namespace hv::services

/*
 * Checks the configuration cache on disk, the fetching and applying of remote configurations, and
 * the promo codes. Results come late: disk writes are awaited with WaitForWrites and a step,
 * server answers with Settle. A fetched group first appears in the response alone and becomes the
 * current one through ApplyAb.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backoffice/remoteconfig/Promo.hpp"
#include "backoffice/remoteconfig/RemoteConfigs.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/backoffice/account/AccountServiceFixture.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(AccountService, TheConfigurationCacheTakesOverTheStoredSettingsOnlyOnceItIsOnTheDisk) {
    StoredSettings::SetString("remote_configs_sync", "17");
    const auto file = Folders::Persistent() / "corvella" / "config.data";
    // A folder in the place of the write's temporary file makes the write of this one file fail.
    std::filesystem::create_directories(file.string() + ".partial");
    {
        // Covers only the round that has to fail; the round that succeeds runs outside this block.
        const ExpectLoggedError unwritable("The configuration cache cannot be written");
        // The old value is served at once, whether or not the cache can be written afterwards.
        EXPECT_EQ(ConfigsLocalStorage(true).GetRuntimeConfig().abSync, 17u);
        // The failure shows only when the write has ended and a step has run, so both come before
        // the count.
        files::WaitForWrites();
        run.Step();
        EXPECT_EQ(unwritable.Count(), 1);
    }
    // With no file written, the stored string is the only lasting copy, so it has to stay.
    EXPECT_EQ(StoredSettings::GetString("remote_configs_sync"), "17");

    std::filesystem::remove(file.string() + ".partial");
    EXPECT_EQ(ConfigsLocalStorage(true).GetRuntimeConfig().abSync, 17u);
    files::WaitForWrites();
    run.Step();
    // The file holds the value now, so the key may go. The check after this one has no stored
    // setting left to fall back on and must get 17 from the file.
    EXPECT_FALSE(StoredSettings::HasKey("remote_configs_sync"));
    EXPECT_EQ(ConfigsLocalStorage(true).GetRuntimeConfig().abSync, 17u) << "from the cache";
}

TEST_F(AccountService, RemoteConfigurationHoldsANewGroupBackUntilItIsApplied) {
    std::vector<ConfigResponse> fetched;
    RemoteConfigs::AddFetchCompleted([&](const ConfigResponse& response) { fetched.push_back(response); });
    RemoteConfigs::FetchConfigs({});
    EXPECT_TRUE(fetched.empty());
    RemoteConfigs::Init("1.2.0");
    RemoteConfigs::FetchConfigs({});
    Settle();
    // Exactly one response: the fetch made before Init did nothing and does not report late
    // either.
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_TRUE(fetched[0].success);
    ASSERT_TRUE(fetched[0].newAbConfig);
    EXPECT_FALSE(RemoteConfigs::GetAbConfig());
    // Plain configurations count as soon as they are fetched, unlike the group, which is still
    // held back here.
    EXPECT_EQ(RemoteConfigs::Service().GetRuntimeConfig().ParseConfig<std::string>("welcome", ""), "Bon voyage");

    RemoteConfigs::ApplyAb();
    ASSERT_TRUE(RemoteConfigs::GetAbConfig());
    EXPECT_EQ(RemoteConfigs::GetAbConfig()->GetGroupId(), 2);
    EXPECT_FALSE(RemoteConfigs::GetAbConfig()->GetEndTime());
    EXPECT_TRUE(RemoteConfigs::GetAbConfig()->ParseData(false));

    // The service keeps an assigned group, and an answer without configurations keeps those held.
    RemoteConfigs::FetchConfigs({});
    Settle();
    EXPECT_EQ(RemoteConfigs::GetAbConfig()->GetId(), 7);
    EXPECT_EQ(RemoteConfigs::Service().GetRuntimeConfig().ParseConfig<std::string>("welcome", ""), "Bon voyage");
    // The exported text alone has to bring the group back, as ResetAll clears what was held.
    const std::string exported = RemoteConfigs::ExportAb();
    RemoteConfigs::ResetAll();
    EXPECT_FALSE(RemoteConfigs::GetAbConfig());
    EXPECT_TRUE(RemoteConfigs::ImportAb(exported));
    EXPECT_EQ(RemoteConfigs::GetAbConfig()->GetId(), 7);
    EXPECT_FALSE(RemoteConfigs::ImportAb("not json"));
}

TEST_F(AccountService, PromoCodesNeedTheAccountsTokenAndTellTheirState) {
    const auto service = Start();
    PromoService promo(service, std::make_shared<PromoFactory>());
    std::vector<PromoResult> results;
    const auto keep = [&](const PromoResult& result) { results.push_back(result); };
    // The order matters: the first check finds the code unused, UsePromoCode spends it, and the
    // second check, at index 2, finds it used. The last two calls ask for an expired code and an
    // unknown one.
    promo.CheckPromoCode("HALVANE100", keep);
    promo.UsePromoCode("HALVANE100", keep);
    promo.CheckPromoCode("HALVANE100", keep);
    promo.CheckPromoCode("LASTSUMMER", keep);
    promo.CheckPromoCode("NOSUCHCODE", keep);
    Settle();
    // Stops the test if an answer is missing, because the checks below index up to 4.
    ASSERT_EQ(results.size(), 5u);
    EXPECT_TRUE(results[0].IsSuccessful());
    EXPECT_FALSE(results[0].WasUsed());
    EXPECT_EQ(results[0].rewards.at("coins").AsInt(), 100);
    EXPECT_TRUE(results[2].WasUsed());
    EXPECT_EQ(results[3].type, PromoResultType::CodeExpired);
    EXPECT_EQ(results[4].type, PromoResultType::InvalidCode);

    // A new token reaches the promo service's requests.
    service->UpdateToken("stale");
    results.clear();
    promo.CheckPromoCode("HALVANE100", keep);
    Settle();
    // The same code was answered properly under the old token, so the token makes the difference.
    // The promo service was built before the change and must not go on with the token of that
    // time.
    EXPECT_EQ(results.at(0).type, PromoResultType::InternalServerError);
}

}  // namespace
}  // namespace hv::test

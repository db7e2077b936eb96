/*
 * Checks how the testers' build switches are loaded, stored and put into the running game. The
 * tests change fields of the service, save, and then look at the stored settings, at the save file
 * on disk, or at process-wide values of other classes. Loading comes first, as it gives the
 * service the state against which a change of server is noticed. A save with another server also
 * wipes the progress, including a write that is still queued.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "contracts/backoffice/CorvellaSettings.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "game/startup/BuildConfiguration.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/analytics/AFAnalyticManager.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "services/backoffice/BOAnalyticManager.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tutorials/level/GameTutorialManager.hpp"

namespace hv::game {
namespace {

struct BuildConfigurationTest : testing::Test {
    // Looks at the disk itself, so a write that is still queued does not count until it has
    // finished.
    static bool HasSave() { return std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath()); }

    // Declared before the service, so the run is set up by the time the service is built and is
    // torn down after it.
    test::TestRun run;
    PreloadBuildConfigurationService service;
};

TEST_F(BuildConfigurationTest, WithNothingStoredTheTestersGetTheDevelopmentServerAndEveryLog) {
    service.LoadConfigurations();
    EXPECT_EQ(service.ServerType, game::ServerType::DEV);
    EXPECT_EQ(service.PlayerCategoryType, BankDebugType::None);
    EXPECT_FALSE(service.ForceTutorial);
    EXPECT_TRUE(service.CustomID.empty());
    EXPECT_TRUE(service.IsAllLogsSelected());
    ASSERT_EQ(service.AnalyticEntities().size(), 2u);
    for (const AnalyticEntity& entity : service.AnalyticEntities()) {
        EXPECT_TRUE(entity.ServerTypeItems.front().IsActive) << "PREDPROD";
    }
    EXPECT_TRUE(service.ServerEntities().front().IsActive) << "DEV comes first";
}

TEST_F(BuildConfigurationTest, AnotherServerClearsTheProgressAndThenKeepsTheNewSwitches) {
    // Progress and an unrelated setting are laid down first. Saving with the server unchanged must
    // leave both alone, which shows that the later wipe comes from the change and not from saving
    // as such.
    files::Write(persistence::LocalPathConstants::ModelsStorePath(), "progress");
    StoredSettings::SetString("Unrelated", "kept?");
    service.LoadConfigurations();
    service.SaveConfigurations();
    EXPECT_TRUE(HasSave());
    EXPECT_EQ(StoredSettings::GetString("Unrelated"), "kept?");

    service.ServerType = game::ServerType::PROD;
    service.ForceTutorial = true;
    service.SaveConfigurations();
    EXPECT_FALSE(HasSave());
    EXPECT_FALSE(StoredSettings::HasKey("Unrelated"));
    // The unrelated key is gone while the new switches are there, so the wipe has to come before
    // the writing; the other way round it would take them along.
    EXPECT_EQ(StoredSettings::GetInt(PreloadBuildConfigurationService::SERVER),
              static_cast<int>(game::ServerType::PROD));
    EXPECT_EQ(StoredSettings::GetInt(PreloadBuildConfigurationService::FORCE_TUTORIAL), 1);
}

TEST_F(BuildConfigurationTest, AnotherServerClearsASaveThatIsStillOnItsWayToTheDisk) {
    service.LoadConfigurations();
    service.SaveConfigurations();
    // Makes sure that no file exists beforehand, so one found at the end could come only from the
    // queued write.
    ASSERT_FALSE(std::filesystem::exists(persistence::LocalPathConstants::ModelsStoreFolder()));
    {
        // Holds the writer back, so the progress is still queued when the server changes.
        test::HeldWriter held;
        files::WriteLater(persistence::LocalPathConstants::ModelsStorePath(), "progress");
        // The release comes from a second thread because this one is busy inside
        // SaveConfigurations, which may have to wait for the held write. The 20 milliseconds give
        // the save time to begin first.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            held.Release();
        });
        service.ServerType = game::ServerType::PROD;
        service.SaveConfigurations();
        // The thread refers to the held writer, so it has to end before that goes out of scope.
        release.join();
    }
    // Lets a late write reach the disk before the check; otherwise the test could pass merely
    // because the file had not appeared yet.
    files::WaitForWrites();
    EXPECT_FALSE(HasSave());
}

TEST_F(BuildConfigurationTest, SavingPutsTheSwitchesIntoTheRunningGame) {
    service.LoadConfigurations();
    service.IsLevelEditorPermanentStart = true;
    service.PlayerCategoryType = BankDebugType::NonPayed;
    service.ForceTutorial = true;
    service.UpdateAnalyticsServer(AnalyticType::Backoffice, game::ServerType::PROD);
    // The account SDK follows the back office at once; the rest waits for the save.
    EXPECT_TRUE(backoffice::CorvellaSettings::Instance().IsProduction());
    service.UpdateAnalyticsServer(AnalyticType::AppsFlyer, game::ServerType::PROD);
    service.SaveConfigurations();
    EXPECT_TRUE(editor::LevelEditorBridge::Instance().IsPermanentStart);
    EXPECT_EQ(services::BOAnalyticManager::BACKOFFICE_APP_ID(), "Halvane");
    EXPECT_TRUE(services::AFAndroid::IS_DEBUG_PROD());
    EXPECT_EQ(services::BankAnalyticsManager::DebugType(), services::BankDebugType::NonPayed);
    EXPECT_EQ(persistence::IdentityManager::PlayerDebugCategory(), services::BankDebugType::NonPayed);
    EXPECT_TRUE(tutorials::GameTutorialManager::IsCheatForceTutorial());

    // The same switches go back the other way, so both values are seen to arrive: the back
    // office's ID, for example, is "Halvane" for PROD and "HalvaneQA" for DEV.
    service.IsLevelEditorPermanentStart = false;
    service.PlayerCategoryType = BankDebugType::None;
    service.ForceTutorial = false;
    service.UpdateAnalyticsServer(AnalyticType::Backoffice, game::ServerType::DEV);
    service.UpdateAnalyticsServer(AnalyticType::AppsFlyer, game::ServerType::DEV);
    service.SaveConfigurations();
    EXPECT_EQ(services::BOAnalyticManager::BACKOFFICE_APP_ID(), "HalvaneQA");
    EXPECT_FALSE(services::AFAndroid::IS_DEBUG_PROD());
    EXPECT_FALSE(backoffice::CorvellaSettings::Instance().IsProduction());
    EXPECT_EQ(persistence::IdentityManager::PlayerDebugCategory(), services::BankDebugType::None);
    EXPECT_FALSE(tutorials::GameTutorialManager::IsCheatForceTutorial());

    // Loading takes the stored back-office environment for the account SDK as well.
    service.UpdateAnalyticsServer(AnalyticType::Backoffice, game::ServerType::PROD);
    service.SaveConfigurations();
    // Set against the stored PROD on purpose, so the true found after loading can come only from
    // the load.
    backoffice::CorvellaSettings::Instance().SetIsProduction(false);
    service.LoadConfigurations();
    EXPECT_TRUE(backoffice::CorvellaSettings::Instance().IsProduction());
}

TEST_F(BuildConfigurationTest, StoredLogTagsThatCannotBeReadLeaveTheSelectionAsItWas) {
    // The list lacks its closing bracket and cannot be parsed. Loading still returns normally and
    // the selection stays empty.
    StoredSettings::SetString(PreloadBuildConfigurationService::LOGS, "[\"loud\"");
    service.LoadConfigurations();
    EXPECT_TRUE(service.SelectedLogs().empty());
    // The stored numbers are values of the tags: 0 reads back as Default and 2 as Editor, in that
    // order. Two tags do not count as all of them.
    StoredSettings::SetString(PreloadBuildConfigurationService::LOGS, "[0, 2]");
    service.LoadConfigurations();
    EXPECT_THAT(service.SelectedLogs(), testing::ElementsAre(LogTags::Default, LogTags::Editor));
    EXPECT_FALSE(service.IsAllLogsSelected());
}

}  // namespace
}  // namespace hv::game

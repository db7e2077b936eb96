#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/AssetTables.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/windows/BaseWindowMediator.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::drive {

namespace {

struct Greeting : ui::WindowData {
    std::string text = "Welcome aboard";
};

struct GreetingMediator : ui::WindowMediatorOf<ui::BaseWindowView, Greeting> {
    static auto SampleData(IInjector&) { return std::make_shared<Greeting>(); }

    void Mediate() override {
        WindowMediatorOf::Mediate();
        View()->SetTitleLabel(Data()->text);
    }
};

TEST(WindowCommands, OpenShowsAWindowWithItsSampleData) {
    // A window whose feature the program lacks lends the test its row.
    const auto free = std::ranges::find_if(ui::WindowTable::All(), [](const ui::WindowRow& row) {
        return !row.Class() && row.Id != ui::WindowId::MAP_CHEATS && shell::PrefabPathLibrary().Find(row.PrefabPath);
    });
    ASSERT_NE(free, ui::WindowTable::All().end());
    const ui::WindowRow& row = *free;
    const std::string id = EnumName(row.Id);
    ui::WindowTable::Enrol<GreetingMediator>(row.Mediator);
    Driver driver;
    Resources::Put(ResourceKind::Template, *shell::PrefabPathLibrary().Find(row.PrefabPath),
                   R"({"include": "kit/Window",
        "BaseWindowView": {"title": "TitleLabel", "closeButton": "Close", "animator": "."}})");
    // With consent on record, nothing covers the window.
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    const DrivenGame game(driver);

    driver.Do("open " + id);
    driver.Do("until window " + id);
    // The start-up's loading screen covers everything until it has gone.
    driver.Do("until idle");
    EXPECT_EQ(Scene::FindComponent<ui::BaseWindowView>()->TitleLabel(), "Welcome aboard");
    driver.Do("tap Close");
    driver.Do("until idle");
    EXPECT_EQ(game.Require<ui::IWindowsManager>().TotalLoaded(), 0);

    EXPECT_THAT(test::ErrorOf([&] { driver.Do("open FIELD_CHEATS"); }), testing::HasSubstr("there is no window"));
}

TEST(WindowCommands, LanguageSwitchesAsTheSettingsDoAndRefusesAnUnknownOne) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("language french")["language"].AsString(), "French");
    EXPECT_EQ(game.Require<game::ISettings>().Language(), SystemLanguage::French);
    EXPECT_THAT(test::ErrorOf([&] { driver.Do("language Klingon"); }), testing::HasSubstr("no language"));
}

}  // namespace

}  // namespace hv::drive

/*
 * Tests the language, settings and game managers as they work together through one injector, with
 * only the sound, and in one test the local data and the application, replaced by fakes. The
 * managers under test come from injector.Make and meet the fixture's members through the mappings.
 * Several checks go through process-wide state instead: the text resources, the engine's events,
 * the clock and the server time.
 */
#include <gtest/gtest.h>

#include "engine/host/Zirur2Events.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/text/Fonts.hpp"
#include "stubs/IApplication.hpp"
#include "stubs/ISoundManager.hpp"
#include "system/GameManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/settings/SettingsManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {
namespace {

using enum game::LocalesCategory;
using enum SystemLanguage;

struct FakeSound : game::ISoundManagerStub {
    bool IsSoundEnabled() const override { return isOn; }
    void SetIsSoundEnabled(bool enabled) override { isOn = enabled; }
    bool isOn = true;
};

// Members are destroyed in reverse order, so the injector goes before the objects it maps to, and
// run outlives them all.
struct ShellServices : testing::Test, Tracked {
    ShellServices() {
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<game::ISoundManager>().ToValue(sound);
        injector.Map<ITimer>().ToValue(timer);
    }

    test::TestRun run;
    HVLocalizationManager texts;
    FakeSound sound;
    ITimer timer;
    Injector injector;
};

TEST_F(ShellServices, ATextFallsBackOnEnglishAndThenOnItsKey) {
    Resources::Put(ResourceKind::Text, "en/Bank/a", R"({"YES": "Yes"})");
    Resources::Put(ResourceKind::Text, "en/Bank/b", R"({"NO": "No"})");
    // NO is present but empty in French, and an empty text counts as missing, so the English "No"
    // is used. YES exists only in Bank, so a lookup in Hint ends at the key itself.
    Resources::Put(ResourceKind::Text, "fr/Bank/a", R"({"YES": "Oui", "NO": ""})");
    texts.SetLanguage(French);
    EXPECT_EQ(texts.Localize("YES", Bank), "Oui");
    EXPECT_EQ(texts.Localize("NO", Bank), "No");
    EXPECT_EQ(texts.Localize("YES", Hint), "YES");
    Resources::Put(ResourceKind::Text, "en/UI/c", R"({"ONLY_IN_ENGLISH": "Only in English"})");
    EXPECT_EQ(texts.Localize("ONLY_IN_ENGLISH", UI), "Only in English");
    EXPECT_EQ(Fonts::Language(), "fr");
}

TEST_F(ShellServices, AHandlerOfTheChangeMayReadTheLanguage) {
    std::vector<SystemLanguage> seen;
    texts.OnChange.Add(this, [&] { seen.push_back(texts.Language()); });
    texts.Language();
    texts.SetLanguage(German);
    // The handler runs first for English and then for German, reading the language from inside the
    // change each time.
    EXPECT_EQ(seen, (std::vector{English, German}));
}

TEST_F(ShellServices, ALanguageThatFellBackToEnglishCanBeChosenAgain) {
    const auto settings = injector.Make<SettingsManager>();
    settings->SetLanguage(Korean);
    // The texts go back to English without the settings knowing, so the settings must pass Korean
    // on again instead of skipping it as the value they already hold.
    texts.SetLanguage(English);
    settings->SetLanguage(Korean);
    EXPECT_EQ(texts.Language(), Korean);
}

TEST_F(ShellServices, SwitchingSoundOffMutesTheBoardAndIsSaved) {
    const auto settings = injector.Make<SettingsManager>();
    settings->SetSound(false);
    EXPECT_TRUE(engine::Zirur2Events::Instance().IsSoundsMuted());

    const auto restored = injector.Make<SettingsManager>();
    restored->ApplySaveDTO(settings->GetSaveDTO());
    EXPECT_FALSE(restored->Sound());
    // A default-made save brings the sound back on, though the manager held it off just before.
    restored->ApplySaveDTO(GameSaveDTO());
    EXPECT_TRUE(restored->Sound());
}

TEST_F(ShellServices, TheServerClockFollowsRealTimeHoweverOftenItIsTicked) {
    const auto game = injector.Make<GameManager>();
    game->SetServerTime(1000);
    // 60.5 seconds are skipped: 1000 + 60 = 1060, with the half second dropped. The second tick
    // gives 1060 too, because a tick reads the elapsed time and does not add a second.
    Clock::Skip(std::chrono::milliseconds(60'500));
    for (int tick = 0; tick < 2; ++tick) {
        timer.ONE_SECOND_TICK.Invoke();
        EXPECT_EQ(TimeHelper::ServerTimeUTC(), 1060);
    }
}

TEST_F(ShellServices, TheServerClockHasMovedOnBeforeAnyManagerHearsOfTheResume) {
    test::FakeLocalData data;
    shell::IApplicationStub application;
    injector.Map<persistence::ILocalDataManager>().ToValue(data);
    injector.Map<shell::IApplication>().ToValue(application);
    const auto game = injector.Make<GameManager>();
    // EarlyInit comes before the test adds its own RESUME handler, which stands for any manager
    // that subscribes later.
    game->EarlyInit();
    game->SetServerTime(1000);
    int64_t seenOnResume = 0;
    application.RESUME.Add(this, [&] { seenOnResume = TimeHelper::ServerTimeUTC(); });  // as the lives do, later
    Clock::Skip(std::chrono::hours(2));
    application.RESUME.Invoke();
    EXPECT_EQ(seenOnResume, 1000 + 2 * 3600);
}

}  // namespace
}  // namespace hv::system

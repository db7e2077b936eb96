#include <algorithm>

#include <fmt/format.h>

#include "contracts/map/ILivesManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "level/mascot/Character.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Stage.hpp"
#include "tools/gallery/BoardSheets.hpp"
#include "tools/gallery/ClanPages.hpp"
#include "tools/gallery/DevToolsPages.hpp"
#include "tools/gallery/EditorFieldPages.hpp"
#include "tools/gallery/EditorPages.hpp"
#include "tools/gallery/EditorSettingsPages.hpp"
#include "tools/gallery/Gallery.hpp"
#include "tools/gallery/HudPages.hpp"
#include "tools/gallery/LevelWindowPages.hpp"
#include "tools/gallery/MapPages.hpp"
#include "tools/gallery/OverlayPages.hpp"
#include "tools/gallery/TutorialPages.hpp"
#include "ui/scene/PreloaderComponent.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::gallery {
namespace {

/// A sheet of many things at once for the developers, whose labels are no bigger than the room that each has.
Page SheetPage(Page page) {
    page.isForPlayers = false;
    return page;
}

/// The developers' windows of a development build.
bool IsForDevelopers(ui::WindowId id) {
    using enum ui::WindowId;
    return id == MAP_CHEATS || id == PRELOAD_CONFIGURATION;
}

Page TemplatePage(std::string name, std::string templateName) {
    return {std::move(name), [templateName = std::move(templateName)](drive::Driver&, const std::string&) {
                drive::ShowOnStage(templateName);
            }};
}

Page ViewSheetPage(std::string name, std::vector<std::string> folders) {
    return SheetPage({std::move(name),
                      [folders = std::move(folders)](drive::Driver&, const std::string&) { ShowViewSheet(folders); }});
}

void ShowStartScreen(drive::Driver& driver, const std::string&) {
    constexpr int Percent = 60;
    auto& screen = drive::DrivenGame(driver).Require<ui::WelcomeScreenComponent>();
    screen.PreloaderVisible(true);
    screen.SetValueImmediately(Percent);
}

/// Each mascot of the sheet plays a pose and stops at a moment of it, in the order of their moments.
void ShowMascot(drive::Driver& driver, const std::string&) {
    const struct {
        const char* name;
        const char* animation;
        double moment;
    } poses[] = {
        {"Breathe", "idle_01", 0.2},    {"Blink", "idle_02", 1.97},      {"Cheer", "victory_start", 0.3},
        {"Jump", "victory_idle", 0.32}, {"Worry", "worry_idle", 0.45},   {"Sad", "sad_idle", 0.9},
        {"RateUs", "rate_us2", 0.6},    {"Promo", "idle_02_promo", 1.2}, {"HudSize", "worry_idle", 1.0},
    };
    SceneObject& sheet = drive::ShowOnStage("tools/MascotSheet");
    std::vector<std::pair<double, level::Character*>> moments;
    for (const auto& [name, animation, moment] : poses) {
        auto& character = sheet.FindDescendant(name)->RequireComponent<level::Character>();
        character.SetAnimation(animation, true);
        moments.emplace_back(moment, &character);
    }
    std::ranges::sort(moments, {}, &std::pair<double, level::Character*>::first);
    double now = 0;
    for (const auto& [moment, character] : moments) {
        driver.Frames().RunFor(moment - now);
        now = moment;
        character->SkeletonGraphic()->speed = 0;
    }
}

/// The level that the level windows' sample data shows.
constexpr int SampleLevel = 12;

bool ShowsPastTheFirstLevels(ui::WindowId id) {
    using enum ui::WindowId;
    return id == LEVEL_START || id == LEVEL_RETRY || id == LEVEL_QUIT;
}

/// The golden-ticket windows show the league of an event that runs from this level on.
bool ShowsTheGoldenTicketLeague(ui::WindowId id) {
    using enum ui::WindowId;
    return id == TOPSCORES_WELCOME || id == TOPSCORES_LEADERBOARD || id == TOPSCORES_RULES || id == TOPSCORES_RESULTS;
}
constexpr int GoldenTicketLevel = 23;

/// The day's task is set at a start from its first level on; this level's start has one.
constexpr int DailyTaskLevel = 40;

Page WindowPage(ui::WindowId id) {
    Page page{"window-" + EnumName(id), [id](drive::Driver& driver, const std::string&) {
                  // Opened during start-up, a window would lie under the consent dialog and the loading screen.
                  const drive::StartedGame game(driver);
                  // The level windows offer their close, and their boosters, only once the first levels are behind the
                  // player: they show as the player of their sample level sees them.
                  if (ShowsPastTheFirstLevels(id)) {
                      driver.Do(fmt::format("reach {}", SampleLevel));
                      driver.Do("until idle");
                  }
                  if (id == ui::WindowId::DAYLY_TASK) {
                      driver.Do(fmt::format("reach {}", DailyTaskLevel));
                      drive::SettleOnTheMap(driver);
                  }
                  if (ShowsTheGoldenTicketLeague(id)) {
                      driver.Do(fmt::format("reach {}", GoldenTicketLevel));
                      driver.Do("wait 2");
                      drive::SettleOnTheMap(driver);
                  }
                  driver.Do("open " + EnumName(id));
                  // The league arrives and the player's row settles.
                  if (ShowsTheGoldenTicketLeague(id)) driver.Do("wait 3");
              }};
    page.isForPlayers = !IsForDevelopers(id);
    return page;
}

/// The bank as a player sees it from the second session on, when the wheel's card leads the list.
Page BankWithWheelPage() {
    return {"bank-wheel-card", [](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                game.Require<services::IPlayerManager>().SessionNumber = 2;
                driver.Do("open BANK");
            }};
}

/// With no life left, the lives window offers a refill for coins beside a life for a video, which a player of the
/// sample level may watch.
Page NoLivesPage() {
    return {"window-MORE_LIVES-none", [](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver, {.reach = SampleLevel});
                auto& lives = game.Require<map::ILivesManager>();
                lives.AddLives(-lives.LivesCount());
                driver.Do("open MORE_LIVES");
            }};
}

/// A profile that cannot be written is told at start, naming its folder, which breaks only at its slashes.
Page NotSavingPage(std::string suffix, std::optional<Vec2i> size) {
    return {"window-CONFIRMATION_OVERLAY-not-saving" + std::move(suffix),
            [](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                game.Require<system::IConfirmationWindowService>().OpenNotSavingWindow(
                    "/home/traveller/.local/share/halvane/profile", {}, {});
                driver.Do("wait 1");
            },
            size};
}

/// A start that finds no copy of the map's files that it can read stops here, until the player tries again.
Page MapUnreadablePage(std::string suffix, std::optional<Vec2i> size) {
    return {"window-CONFIRMATION_OVERLAY-map-unreadable" + std::move(suffix),
            [](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                game.Require<system::IConfirmationWindowService>().OpenFailedWindowOverlay("MAP_LOAD_FAILED_TXT",
                                                                                           "TITLE_FAILED");
                driver.Do("wait 1");
            },
            size};
}

/// Play on a level of which no copy can be read says so, and offers to download the game's files again.
Page LevelUnreadablePage(std::string suffix, std::optional<Vec2i> size) {
    return {"window-CONFIRMATION-level-unreadable" + std::move(suffix),
            [](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                game.Require<system::IConfirmationWindowService>().OpenLevelUnavailableWindow({});
                driver.Do("wait 1");
            },
            size};
}

}  // namespace

std::vector<Page> AllPages() {
    std::vector<Page> pages = {
        {"start-screen", ShowStartScreen},
        TemplatePage("kit-window", "kit/Demo"),
        TemplatePage("kit-widgets", "kit/DemoWidgets"),
        TemplatePage("kit-parts", "kit/DemoParts"),
        SheetPage({"mascot", ShowMascot}),
        SheetPage(
            {"board-sprites", [](drive::Driver&, const std::string&) { ShowSpriteSheet("Zirur2/ScriptableZirur2/"); }}),
        SheetPage(
            {"board-colours", [](drive::Driver&, const std::string&) { ShowColourSheet(BoardBackgrounds().front()); }}),
        SheetPage({"cities-skylines", [](drive::Driver&, const std::string&) { ShowCitySheet("Skyline"); }}),
        SheetPage({"cities-boards", [](drive::Driver&, const std::string&) { ShowCitySheet("BoardPreview"); }}),
        SheetPage({"cities-postcards", [](drive::Driver&, const std::string&) { ShowPostcardSheet(); }}),
        ViewSheetPage("board-power-ups", {"Zirur2/PowerUps/"}),
        ViewSheetPage("board-elements", {"Zirur2/Elements/"}),
        BankWithWheelPage(),
        NoLivesPage(),
        NotSavingPage("", std::nullopt),
        NotSavingPage("-wide", Vec2i{1280, 720}),
        NotSavingPage("-phone", Vec2i{372, 662}),
        MapUnreadablePage("", std::nullopt),
        MapUnreadablePage("-wide", Vec2i{1280, 720}),
        LevelUnreadablePage("", std::nullopt),
        LevelUnreadablePage("-phone", Vec2i{372, 662}),
    };
    std::ranges::move(EpisodePages(), std::back_inserter(pages));
    std::ranges::move(MapHudPages(), std::back_inserter(pages));
    std::ranges::move(LevelHudPages(), std::back_inserter(pages));
    std::ranges::move(LevelWindowPages(), std::back_inserter(pages));
    std::ranges::move(TutorialPages(), std::back_inserter(pages));
    std::ranges::move(OverlayPages(), std::back_inserter(pages));
    std::ranges::move(DevToolsPages(), std::back_inserter(pages));
    std::ranges::move(ClanPages(), std::back_inserter(pages));
    std::ranges::move(EditorPages(), std::back_inserter(pages));
    std::ranges::move(EditorFieldPages(), std::back_inserter(pages));
    std::ranges::move(EditorSettingsPages(), std::back_inserter(pages));
    for (const ui::WindowRow& row : ui::WindowTable::All()) {
        if (row.Class()) pages.push_back(WindowPage(row.Id));
    }
    return pages;
}

}  // namespace hv::gallery

#include "tools/gallery/DevToolsPages.hpp"

#include "platform/core/Settings.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::gallery {
namespace {

/// The map of a player a few levels in, with the debug panel open on one of its pages.
Page DebugPanelPage(const std::string& name, int page) {
    return {"devtools-debug-" + name, [page](drive::Driver& driver, const std::string&) {
                Settings::Set("devtools.panels", "true");
                const drive::StartedGame game(driver, {.reach = 11});
                StoredSettings::SetInt("DebugPanelLastIndex", page);
                driver.Do("tap DebugPanel - Panel/Activity");
                driver.Do("wait 1.2");
                driver.Do("until idle");
            }};
}

/// One of the other panels on the map, open.
Page MapPanelPage(const std::string& name, const std::string& activity) {
    return {"devtools-" + name, [activity](drive::Driver& driver, const std::string&) {
                Settings::Set("devtools.panels", "true");
                const drive::StartedGame game(driver, {.reach = 11});
                driver.Do("tap " + activity);
                driver.Do("wait 1.2");
                driver.Do("until idle");
            }};
}

/// A level a few moves in, with one of the board's panels open.
Page LevelPanelPage(const std::string& name, const std::string& activity) {
    return {"devtools-" + name, [activity](drive::Driver& driver, const std::string&) {
                Settings::Set("devtools.panels", "true");
                const drive::StartedGame game(driver, {.reach = 12});
                driver.Do("tap Play");
                driver.Do("until window LEVEL_START");
                driver.Do("until idle");
                driver.Do("tap LevelStartWindow/Frame/Content/Play");
                driver.Do("until state Game");
                driver.Do("until idle");
                driver.Do("tap " + activity);
                driver.Do("wait 1.2");
            }};
}

}  // namespace

std::vector<Page> DevToolsPages() {
    const char* pages[] = {"promo-pack", "map-progress", "input-service", "clan-system", "wheel",
                           "sounds",     "top-scores",   "multi-offer",   "hill-climb",  "daily-task",
                           "ads",        "royal-rush",   "daily-bonus"};
    std::vector<Page> all;
    all.reserve(std::size(pages));
    for (int page = 0; page < static_cast<int>(std::size(pages)); ++page)
        all.push_back(DebugPanelPage(pages[page], page));
    all.push_back(MapPanelPage("main-cheats", "MainCheats - Panel/Activity"));
    all.push_back(MapPanelPage("send-logs", "SendLogs - Panel/Activity"));
    all.push_back(MapPanelPage("analytics", "AnalyticsCheats - Panel/Activity"));
    all.push_back(MapPanelPage("log-tags", "LogTabs - Panel/Activity"));
    // The loading screen after the server's part of a reset, asking for a reboot.
    all.push_back({"devtools-reboot", [](drive::Driver& driver, const std::string&) {
                       Settings::Set("devtools.panels", "true");
                       const drive::StartedGame game(driver, {.reach = 11});
                       driver.Do("tap MainCheats - Panel/Activity");
                       driver.Do("wait 1.2");
                       driver.Do("tap ResetServer");
                       driver.Do("wait 3");
                   }});
    all.push_back(LevelPanelPage("board-cheats", "GameCheats - Panel/Activity"));
    all.push_back(LevelPanelPage("difficulty", "DDA - Panel/Activity"));
    // Dense panels for the developers, as they are on a phone: no player sees them.
    for (Page& page : all) page.isForPlayers = false;
    return all;
}

}  // namespace hv::gallery

#include "tools/gallery/EditorPages.hpp"

#include "tools/drive/DrivenGame.hpp"

#include "platform/core/Settings.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::gallery {
namespace {

/// The editor entered from the map, with `steps` then done in it as a designer would.
Page EditorPage(std::string name, std::vector<std::string> steps) {
    return {"editor-" + std::move(name), [steps = std::move(steps)](drive::Driver& driver, const std::string&) {
                const drive::StartedGame game(driver);
                driver.Do("editor");
                for (const std::string& step : steps) driver.Do(step);
                driver.Do("wait 0.5");
                driver.Do("until idle");
            }};
}

/// The steps, after signing in as the root user, who may do everything.
std::vector<std::string> WithRoot(std::vector<std::string> steps) {
    std::vector<std::string> all = drive::EditorSignInAsRoot();
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

/// Two new levels, still without goals, published: a report for each level that no player can win and for each
/// lesson that its board no longer fits, stacked below each other, `then` done while they show. The published levels
/// go into the profile.
Page PublishedPage(std::string name, std::vector<std::string> then) {
    std::vector<std::string> steps = WithRoot(
        {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor episode", "tap TopBar/Settings",
         "until idle", "tap OpenPublishingTools", "until idle", "tap PublishSettings/Publish", "wait 3", "until idle",
         "tap PublishingPopUp/Box/Body/Buttons/SelectAll", "tap PublishingPopUp/Box/Body/Buttons/Publish", "until idle",
         "tap ConfirmationPopUp/Box/Confirm"});
    steps.insert(steps.end(), then.begin(), then.end());
    Page page = EditorPage(std::move(name), std::move(steps));
    page.show = [show = std::move(page.show)](drive::Driver& driver, const std::string& language) {
        Settings::Set("editor.data-folder", (Folders::Persistent() / "PublishedLevels").string());
        show(driver, language);
    };
    return page;
}

}  // namespace

std::vector<Page> EditorPages() {
    const std::pair<const char*, std::vector<std::string>> screens[] = {
        {"shell", {}},
        {"settings", {"tap TopBar/Settings"}},
        {"sign-in", {"tap TopBar/Settings", "until idle", "tap AuthSettings/ChangeUser"}},
        {"rights",
         {"tap TopBar/Settings", "until idle", "tap AuthSettings/ChangeUser", "until idle",
          "tap UserCredentialsPopUp/Box/Body/UserName", "type root", "tap UserCredentialsPopUp/Box/Body/Password",
          "type mupz4", "tap UserCredentialsPopUp/Box/Body/Submit", "until idle", "tap AuthSettings/UsersPermissions",
          "until idle", "tap UsersPermissionsPopUp/Box/Body/Users/UserRow"}},
        {"walls",
         {"tap Tools/Tabs/Linked", "tap Linked/Tabs/Walls", "tap Linked/Pages/Walls/Buttons/Add",
          "tap Linked/Pages/Walls/Buttons/Add", "tap Linked/Pages/Walls/List/Rows/WallRow[0]/Picker"}},
        {"groups",
         {"tap Tools/Tabs/Linked", "tap Linked/Tabs/Groups", "tap Linked/Pages/Groups/Buttons/Add",
          "tap Linked/Pages/Groups/Buttons/Add"}},
        {"teleports", {"tap Tools/Tabs/Linked", "tap Linked/Tabs/Teleports", "tap Linked/Pages/Teleports/Exit"}},
        {"billboards",
         {"tap Tools/Tabs/Linked", "tap Linked/Tabs/Billboards", "tap Linked/Pages/Billboards/Buttons/Add",
          "tap Linked/Pages/Billboards/Buttons/Add", "tap Linked/Pages/Billboards/List/Rows/BillboardRow[0]"}},
        {"rockets", {"tap Tools/Tabs/Linked", "tap Linked/Tabs/Rockets", "tap Linked/Pages/Rockets/Kinds/Right"}},
        {"level", {"editor new level", "wait 2.5"}},
        {"goals",
         {"editor new level", "wait 2.5", "tap Colors/Swatches/Swatch[5]", "tap FieldView/Grid/Cell[0]",
          "tap FieldView/Grid/Cell[1]", "tap Colors/Swatches/Swatch[1]", "tap FieldView/Grid/Cell[9]",
          "tap Colors/Swatches/Swatch[2]", "tap FieldView/Grid/Cell[10]", "tap Goals/Choose"}},
        {"spawn",
         {"editor new level", "wait 2.5", "tap DynamicsTab", "tap AvailableDynamics/Scroll/Content/Fireworks",
          "tap Cells/Grid/DynamicCell[2]", "tap Cells/Grid/DynamicCell[4]", "tap Settings/Tabs/Spawn"}},
        {"alternatives", {"editor new level", "wait 2.5", "tap DynamicsTab", "tap AvailableConfigurations/Open"}},
        {"alternatives-edited",
         {"editor new level", "wait 2.5", "tap DynamicsTab", "tap AvailableConfigurations/Open", "wait 0.5",
          "tap Picker/Add", "tap ActiveConfigurations/Head/Add", "tap Right/Content/Head/Add"}},
        {"publishing-tools", {"tap TopBar/Settings", "until idle", "tap OpenPublishingTools"}},
        {"randomize",
         {"tap TopBar/Settings", "until idle", "tap OpenPublishingTools", "until idle", "tap Randomizer/Open"}},
        {"publishing", WithRoot({"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor episode",
                                 "tap TopBar/Settings", "until idle", "tap OpenPublishingTools", "until idle",
                                 "tap PublishSettings/Publish", "wait 3", "until idle"})},
        {"vcs", {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "editor vcs changes", "wait 0.5"}},
        {"sorting", {"editor sorting 90"}},
        {"library",
         {"editor new level", "wait 2.5", "editor new level", "wait 2.5", "tap Tools/Tabs/Library", "until idle",
          "tap Library/Levels/List/Viewport/Rows/BlockRow/Header/Open"}},
        {"create-block", WithRoot({"tap Tools/Tabs/Library", "until idle", "tap Library/Levels/Tools/CreateBlock"})},
        {"import", WithRoot({"tap TopBar/Settings", "until idle", "tap LevelBlocksSettings/Import"})},
        {"export", WithRoot({"editor new level", "wait 2.5", "tap TopBar/Settings", "until idle",
                             "tap LevelBlocksSettings/Export"})},
        {"cdn",
         WithRoot({"editor new level", "wait 2.5", "tap TopBar/Settings", "until idle", "tap CDNSettings/Register"})},
    };
    std::vector<Page> pages;
    // The editor turns the screen: 960 x 540 and 1920 x 1080.
    const auto addBothSizes = [&pages](const std::string& name, auto make) {
        Page small = make(name);
        small.size = Vec2i(960, 540);
        pages.push_back(std::move(small));
        Page large = make(name + "-large");
        large.size = Vec2i(1920, 1080);
        pages.push_back(std::move(large));
    };
    for (const auto& screen : screens) {
        addBothSizes(screen.first, [&screen](std::string page) { return EditorPage(std::move(page), screen.second); });
    }
    // Without a store the publish's reports come two seconds in, and its "Completed" follows at once, as it has no
    // transfers to run: "busy" opens the overlay again once that has closed, while the reports still show, for the
    // moment that a store's transfers make, the reports read above the overlay of the work still running.
    const std::pair<const char*, std::vector<std::string>> publishes[] = {
        {"published", {"wait 2"}},
        {"published-busy", {"wait 2.6", "editor busy", "wait 0.3"}},
    };
    for (const auto& publish : publishes) {
        addBothSizes(publish.first,
                     [&publish](std::string page) { return PublishedPage(std::move(page), publish.second); });
    }
    return pages;
}

}  // namespace hv::gallery

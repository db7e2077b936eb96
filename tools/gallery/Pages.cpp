#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Stage.hpp"
#include "tools/gallery/BoardSheets.hpp"
#include "tools/gallery/Gallery.hpp"
#include "tools/gallery/HudPages.hpp"
#include "tools/gallery/MapPages.hpp"
#include "ui/scene/PreloaderComponent.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::gallery {
namespace {

Page TemplatePage(std::string name, std::string templateName) {
    return {std::move(name), [templateName](drive::Driver&, const std::string&) { drive::ShowOnStage(templateName); }};
}

Page ViewSheetPage(std::string name, std::vector<std::string> folders) {
    return {std::move(name), [folders](drive::Driver&, const std::string&) { ShowViewSheet(folders); }};
}

void ShowStartScreen(drive::Driver& driver, const std::string&) {
    constexpr int Percent = 60;
    auto& screen = drive::DrivenGame(driver).Require<ui::WelcomeScreenComponent>();
    screen.PreloaderVisible(true);
    screen.SetValueImmediately(Percent);
}

Page WindowPage(ui::WindowId id) {
    return {"window-" + EnumName(id), [id](drive::Driver& driver, const std::string&) {
                const drive::DrivenGame game(driver);
                driver.Do("open " + EnumName(id));
            }};
}

}  // namespace

std::vector<Page> AllPages() {
    std::vector<Page> pages = {
        {"start-screen", ShowStartScreen},
        TemplatePage("kit-window", "kit/Demo"),
        TemplatePage("kit-widgets", "kit/DemoWidgets"),
        TemplatePage("kit-parts", "kit/DemoParts"),
        {"board-sprites", [](drive::Driver&, const std::string&) { ShowSpriteSheet("Zirur2/ScriptableZirur2/"); }},
        ViewSheetPage("board-power-ups", {"Zirur2/PowerUps/"}),
        ViewSheetPage("board-elements", {"Zirur2/Elements/"}),
    };
    std::ranges::move(EpisodePages(), std::back_inserter(pages));
    std::ranges::move(MapHudPages(), std::back_inserter(pages));
    std::ranges::move(LevelHudPages(), std::back_inserter(pages));
    for (const ui::WindowRow& row : ui::WindowTable::All()) {
        if (row.Class()) pages.push_back(WindowPage(row.Id));
    }
    return pages;
}

}  // namespace hv::gallery

#include "tools/drive/Stage.hpp"
#include "tools/gallery/BoardSheets.hpp"
#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {
namespace {

Page TemplatePage(std::string name, std::string templateName) {
    return {std::move(name), [templateName](drive::Driver&, const std::string&) { drive::ShowOnStage(templateName); }};
}

Page ViewSheetPage(std::string name, std::vector<std::string> folders) {
    return {std::move(name), [folders](drive::Driver&, const std::string&) { ShowViewSheet(folders); }};
}

}  // namespace

std::vector<Page> AllPages() {
    return {
        TemplatePage("kit-window", "kit/Demo"),
        TemplatePage("kit-widgets", "kit/DemoWidgets"),
        TemplatePage("kit-parts", "kit/DemoParts"),
        {"board-sprites", [](drive::Driver&, const std::string&) { ShowSpriteSheet("Zirur2/ScriptableZirur2/"); }},
        ViewSheetPage("board-power-ups", {"Zirur2/PowerUps/"}),
        ViewSheetPage("board-elements", {"Zirur2/Elements/"}),
    };
}

}  // namespace hv::gallery

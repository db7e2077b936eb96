#include "tools/drive/Stage.hpp"
#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {
namespace {

Page TemplatePage(std::string name, std::string templateName) {
    return {std::move(name), [templateName](drive::Driver&, const std::string&) { drive::ShowOnStage(templateName); }};
}

}  // namespace

std::vector<Page> AllPages() {
    return {
        TemplatePage("kit-window", "kit/Demo"),
        TemplatePage("kit-widgets", "kit/DemoWidgets"),
        TemplatePage("kit-parts", "kit/DemoParts"),
    };
}

}  // namespace hv::gallery

#include "tools/gallery/EditorPages.hpp"

#include "tools/drive/DrivenGame.hpp"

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

}  // namespace

std::vector<Page> EditorPages() {
    const std::pair<const char*, std::vector<std::string>> screens[] = {
        {"shell", {}},
        {"settings", {"tap TopBar/Settings"}},
        {"sign-in", {"tap TopBar/Settings", "wait 0.5", "tap AuthSettings/ChangeUser"}},
    };
    std::vector<Page> pages;
    for (const auto& [name, steps] : screens) {
        pages.push_back(EditorPage(name, steps));
        Page large = EditorPage(std::string(name) + "-large", steps);
        large.size = Vec2i(1080, 1920);
        pages.push_back(std::move(large));
    }
    return pages;
}

}  // namespace hv::gallery

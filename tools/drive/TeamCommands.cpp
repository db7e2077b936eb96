#include "tools/drive/TeamCommands.hpp"
#include "clans/chat/ClanChatPage.hpp"
#include "clans/pages/CreateOrEditViews.hpp"
#include "clans/pages/JoinListViews.hpp"
#include "clans/pages/NamePageView.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Nodes.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace hv::drive {
namespace {

/// The shown page that carries `TPage`, or null.
template <class TPage>
SceneObject* Shown() {
    for (TPage* page : Scene::FindComponents<TPage>()) {
        if (page->Object().ActiveInHierarchy()) return &page->Object();
    }
    return nullptr;
}

/// The paths of the controls under `root` that a tap reaches now and whose path ends in `pathEnd`, or all of them.
std::vector<std::string> Reachable(const SceneObject& root, std::string_view pathEnd) {
    std::vector<std::string> paths;
    for (const Node& node : VisibleNodes()) {
        if (!node.tapPoint || !node.object->IsWithin(root)) continue;
        std::string path = UniquePath(*node.object);
        if (pathEnd.empty() || path.ends_with(fmt::format("/{}", pathEnd))) paths.push_back(std::move(path));
    }
    return paths;
}

/// A real tap on one of those controls, picked by the monkey; false when there is none.
bool TapOne(Driver& driver, const SceneObject* root, std::string_view pathEnd) {
    if (!root) return false;
    const std::vector<std::string> paths = Reachable(*root, pathEnd);
    if (paths.empty()) return false;
    driver.Act("tap " + driver.MonkeyRandom().Pick(paths));
    return true;
}

/// Taps a field and types into it, as a player fills it in.
bool Fill(Driver& driver, SceneObject* root, std::string_view field, const std::string& text) {
    if (!TapOne(driver, root, field) || !Keyboard::IsVisible()) return false;
    driver.Act("type " + text);
    return true;
}

/// A name of letters and digits, as the name and team fields admit, that another monkey's seldom repeats.
std::string SomeName(Driver& driver, std::string_view stem) {
    return fmt::format("{}{}", stem, driver.MonkeyRandom().Range(100, 99999));
}

/// A player's next step with a team, on what the team window shows: the name that it asks for, a team of the list
/// to join or one's own to found, its first badge, a line in the chat, an ask for lives or a help; on the map, the
/// team button. Nothing when none of them is on the screen.
void PlayWithATeam(Driver& driver) {
    if (SceneObject* page = Shown<clans::UIClanPageChoosePlayerName>()) {
        if (Fill(driver, page, "Card/Input", SomeName(driver, "Monkey"))) TapOne(driver, page, "Card/Enter");
        return;
    }
    if (SceneObject* page = Shown<clans::UIClanPageCreateOrEditClan>()) {
        // The page opens with its badges over it.
        if (const SceneObject* badges = page->FindDescendant("Badges"); TapOne(driver, badges, "")) return;
        if (Fill(driver, page, "Card/NameInput", SomeName(driver, "Band")))
            TapOne(driver, page, "CreateOrEditPage/Create");
        return;
    }
    if (SceneObject* page = Shown<clans::UIClanPageCreateOrJoinClan>()) {
        // Most players join a team; some found their own.
        if (driver.MonkeyRandom().Range(0, 4) == 0 || !TapOne(driver, page, "Join")) {
            TapOne(driver, page, "Create/Button");
        }
        return;
    }
    if (SceneObject* page = Shown<clans::UIClanPageChat>()) {
        switch (driver.MonkeyRandom().Range(0, 3)) {
            case 0:
                if (Fill(driver, page, "Bottom/Input", "Hello team")) TapOne(driver, page, "Bottom/Send");
                break;
            case 1: TapOne(driver, page, "AskLives/Ask"); break;
            default: TapOne(driver, page, "Help"); break;
        }
        return;
    }
    // On the map now and then, as a player who looks in on the team.
    if (driver.MonkeyRandom().Range(0, 3) != 0) return;
    for (const Node& node : VisibleNodes()) {
        if (!node.tapPoint || node.object->Name() != "Button" || !node.object->Parent()) continue;
        if (node.object->Parent()->Name() == "Button - Team") {
            driver.Act("tap " + UniquePath(*node.object));
            return;
        }
    }
}

}  // namespace

void AddTeamCommands(Driver& driver) { driver.AddMonkeyAction(10, PlayWithATeam); }

}  // namespace hv::drive

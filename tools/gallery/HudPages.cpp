#include <fmt/format.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/gallery/HudPages.hpp"

namespace hv::gallery {
namespace {

/// The level at which every booster of the footer has been reached; the one before it is played again, so no lesson
/// covers the board.
constexpr int ReachedLevel = 40;

/// The centre of a level point of the map, as a tap would find it.
std::optional<std::string> PointOf(drive::Driver& driver, int visibleNumber) {
    const Value answer = driver.Do("nodes");
    for (const Value& node : answer["nodes"].Items()) {
        const Value* path = node.Find("path");
        const Value* text = node.Find("text");
        if (!path || path->AsString().find("MapPointView") == std::string::npos) continue;
        if (!text || !text->IsString() || text->AsString() != std::to_string(visibleNumber)) continue;
        const auto& rect = node["rect"].Items();
        return fmt::format("{} {}", rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2);
    }
    return std::nullopt;
}

/// A level a few moves in, as the Game state shows it: the board, the HUD over it, the banner below.
void ShowLevelHud(drive::Driver& driver) {
    const drive::StartedGame game(driver, {.reach = ReachedLevel});
    auto& inventory = game.Require<economy::IInventoryManager>();
    using enum economy::GeneralItemId;
    for (const auto& [booster, count] : {std::pair{Eraser, 3}, {ColorMagnet, 1}, {RollingPin, 2}}) {
        inventory.AddBooster(booster, count, true);
    }
    const auto point = PointOf(driver, ReachedLevel - 1);
    if (!point) throw std::runtime_error("the level point is not on the map's screen");
    driver.Do("tap-at " + *point);
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    driver.Do("lesson");
    driver.Do("tap Play");
    driver.Do("until state Game");
    driver.Do("until idle");
    driver.Do("wait 1");
}

}  // namespace

std::vector<Page> LevelHudPages() {
    return {{"hud-level", [](drive::Driver& driver, const std::string&) { ShowLevelHud(driver); }}};
}

}  // namespace hv::gallery

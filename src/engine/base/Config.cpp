/*
 * Holds the one Config of a run and the operations that change its sizes and the power-ups a group
 * can make.
 */
#include "engine/base/Config.hpp"

#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<Config> config;

}  // namespace

void MatchConfig::DisablePowerUpsCombination(const std::vector<PowerUp>& kinds) {
    // Enabling everything first keeps kinds from an earlier call from staying disabled.
    ResetDisabled();
    for (const PowerUp kind : kinds) {
        // Kinds without an entry are passed over. With RadialBomb disabled, a group of 7 falls to
        // LinePowerUp, whose min is 5.
        if (MatchSetting* setting = powerUps.Find(kind)) setting->enabled = false;
    }
}

void MatchConfig::ResetDisabled() {
    for (auto& [kind, setting] : powerUps) setting.enabled = true;
}

Config& Config::Instance() { return *config; }

void Config::SetSizeField(int columns, int rows, int visibleRows) {
    Columns = columns;
    Rows = rows;
    VisibleRows = visibleRows;
}

void Config::SetSizeCell(float widthCell, float heightCell) {
    WidthCell = widthCell;
    HeightCell = heightCell;
}

std::string Config::GetSkin(ElementTypes type) const {
    const auto skin = _skin.find(type);
    return skin == _skin.end() ? std::string() : skin->second;
}

}  // namespace hv::engine

#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::engine {

/// The group sizes that make power-ups. A group leaves the last enabled kind whose `min` it reaches.
struct MatchConfig {
    struct MatchSetting {
        int min;
        int max;  ///< For information only: a disabled kind hands its sizes to the kind below.
        bool enabled;
    };

    /// Disables exactly these kinds and enables the others.
    void DisablePowerUpsCombination(const std::vector<PowerUp>& kinds);
    void ResetDisabled();

    OrderedMap<PowerUp, MatchSetting> powerUps = {
        {PowerUp::LinePowerUp, {5, 6, true}},
        {PowerUp::RadialBomb, {7, 8, true}},
        {PowerUp::ColorCompass, {9, std::numeric_limits<int>::max(), true}},
    };
};

/// The board's geometry and switches. The game sets them before a level; no level resets them.
class Config {
public:
    static constexpr const char* Zirur2ContainerName = "Zirur2Container";
    static constexpr const char* Zirur2ConfigName = "zirur2config";
    static constexpr const char* Zirur2PoolName = "Zirur2Pool";
    static constexpr const char* Zirur2BorderName = "Zirur2Border";
    static constexpr const char* AudioServiceName = "Audio Service";

    static Config& Instance();

    void SetSizeField(int columns, int rows, int visibleRows);
    void SetSizeCell(float widthCell, float heightCell);

    /// The view name of a type in the current episode; empty when it has none.
    std::string GetSkin(ElementTypes type) const;
    void SetSkinList(std::map<ElementTypes, std::string> skins) { _skin = std::move(skins); }
    void ClearConfig() { _skin.clear(); }

    int Columns = 9;
    int Rows = 12;
    /// Only these rows, from the top, take part in falls and refills.
    int VisibleRows = 9;
    float HeightCell = 1.26f;
    float WidthCell = 1.28f;
    /// The centre of cell (0, 0).
    Vec2 LeftUpPosField{-4.5f, 5};
    /// How far the camera stands from the centre of the board.
    Vec2 DeltaPosField{-0.5f * WidthCell, 0};

    /// Seconds that a bonus power-up flies from the HUD to its cube.
    float BonusParticleFlyTime = 0.4f;
    /// Skipping the bonus round ends the level at once instead of firing the power-ups that are left.
    bool IsFastCompleteZirur2Finalization = false;
    bool LogsEnabled = true;
    engine::MatchConfig MatchConfig;

private:
    std::map<ElementTypes, std::string> _skin;
};

}  // namespace hv::engine

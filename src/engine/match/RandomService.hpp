#pragma once

#include <map>
#include "engine/base/BaseService.hpp"
#include "engine/config/LevelCommonOptions.hpp"
#include "engine/model/Element.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class LevelConfigService;
class LevelControllerService;

/// A cell that the refill is about to fill.
struct SpawningElement {
    int column = 0;
    int row = 0;
    Element element;
    /// Where its view starts, above the board.
    Vec2 position{0};
};

/// Makes every random choice that shapes the board.
class RandomService : public BaseService {
public:
    static constexpr int OneHundredPercent = 100;

    /// Takes the level's odds and starts its obstacle budget afresh.
    void SetNewConfig(const LevelConfigService& levelConfig);
    /// Throws std::out_of_range, changing nothing, unless the percents total 100.
    void SetColorGeneratorConfig(const ColorOdds& colorOption);
    void SetColorGeneratorDefaultConfig();
    /// Gives the spawn columns that name one of these sets its odds, and the others the general ones.
    void SetColorGeneratorIndividualConfigs(const std::vector<ColorConfig>& configs);

    ElementColors GetCubeColor() const;
    /// For anything but a cube: never Super.
    ElementColors GetElementColor() const;
    /// The colour of the group that holds the cell, drawn once a level; Rnd outside every group.
    ElementColors GerColorByGroup(int x, int y);
    /// A draw weighted by the percents. Both throw std::out_of_range when these do not reach the number drawn.
    static ElementColors GetRandomColor(const ColorOdds& colorsChances);
    static ElementColors GetRandomColor(const ColorOdds& colorsChances, int maxIncludedValue);

    Orientation GetLinePowerUpDirection() const;
    /// Gives each its element: an obstacle where the level asks for one, or else a cube.
    void GetElementsToSpawn(std::vector<SpawningElement>& randomElementInfo);

protected:
    void Initialize() override;

private:
    std::map<int, ColorOdds> GetDynamicConfigurations(const std::vector<ColorConfig>& configurations) const;
    std::vector<Element> GetObstaclesToSpawn(int elementsCount, const std::vector<SettingsElements>& obstaclesSettings);
    int CountOnBoard(ElementTypes type) const;
    int StillNeededForGoal(ElementTypes type) const;
    bool TakeFromBudget(const SettingsElements& setting, int present);
    bool TryAddObstacleToSpawn(SpawningElement& info, const std::vector<DynamicOptions>& dynamicOptions,
                               std::vector<Element>& obstaclesToSpawn) const;
    void AddCellToSpawn(SpawningElement& info) const;

    Inject<LevelConfigService> _levelConfig{this};
    Inject<LevelControllerService> _levelController{this};
    ColorOdds _defaultColorChances;
    ColorOdds _colorChances;
    ColorOdds _colorChancesWithoutSuperColor;
    /// By column.
    std::map<int, ColorOdds> _dynamicConfigurations;
    std::map<int, ElementColors> _groupColor;
    /// One entry for each percent, up to a hundred.
    std::vector<Orientation> _linePowerUpDirection;
    /// What each obstacle has taken of its totalCount.
    std::map<ElementTypes, int> _createdElements;
};

}  // namespace hv::engine

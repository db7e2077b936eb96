/*
 * Draws colours, orientations of line power-ups and the elements for spawning slots, from odds in
 * whole percents. SetNewConfig has to run before the draws, and Initialize sees to that: it loads
 * the default odds, the odds of single columns and a table of 100 orientations. For a spawn, a
 * pool of obstacles is built from limits, goals and budgets and dealt to the slots in random
 * order; a slot that gets none receives a cube. The tally of budgeted obstacles runs on from spawn
 * to spawn until the next configuration.
 */
#include "engine/match/RandomService.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>
#include "engine/config/LevelConfigService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

// The upper end is excluded, so the result runs from 0 to count - 1, and count must be at least 1.
int DrawIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

// If Super had 20 percent, the rest sums to 80. Such odds have to be drawn against their own
// total, which keeps the other colours in proportion.
ColorOdds WithoutSuperColor(ColorOdds odds) {
    std::erase_if(odds, [](const OptionColor& option) { return option.color == ElementColors::Super; });
    return odds;
}

// Asks only about what the entity holds; its own type plays no part.
bool Holds(const GameEntity& entity, ElementTypes type) {
    const auto* child = entity.Find<ChildComponent>();
    return child && child->Value && child->Value->ChainHolds(type);
}

}  // namespace

HV_BOARD_SERVICE(RandomService);

void RandomService::Initialize() {
    BaseService::Initialize();
    SetNewConfig(*_levelConfig);
}

void RandomService::SetNewConfig(const LevelConfigService& levelConfig) {
    const LevelCommonOptions& options = levelConfig.LevelOptions();
    // Otherwise obstacles created under the former configuration would use up the budgets of this
    // one.
    _createdElements.clear();
    _defaultColorChances = options.ColorOption;
    // Reads the default odds stored just above, and throws if they do not sum to 100.
    SetColorGeneratorDefaultConfig();
    SetColorGeneratorIndividualConfigs(options.ColorConfig);

    _linePowerUpDirection.clear();
    for (const PowerUpPercent& option : options.PowerUp) {
        // The space left limits each entry, so the table cannot outgrow 100: with entries of 70
        // and 50 percent, the first fills 70 places and the second is cut to 30.
        const int room = OneHundredPercent - static_cast<int>(_linePowerUpDirection.size());
        const auto orientation = option.type == ElementTypes::LineHor ? Orientation::Horizontal : Orientation::Vertical;
        _linePowerUpDirection.insert(_linePowerUpDirection.end(), std::clamp(option.percent, 0, room), orientation);
    }
    // Entries that sum to 60 leave 40 places, which become Vertical. With no entries the whole
    // table does, so a draw always has something to pick from.
    _linePowerUpDirection.resize(OneHundredPercent, Orientation::Vertical);
}

void RandomService::SetColorGeneratorConfig(const ColorOdds& colorOption) {
    // Checked before anything is stored, so a refused set of odds leaves the former ones in force.
    // GetCubeColor relies on this sum when it draws from 1 to 100.
    if (const int total = TotalPercent(colorOption); total != OneHundredPercent)
        throw std::out_of_range(fmt::format("Sum of percents is not equals to one hundred! Actual sum is: {}", total));
    _colorChances = colorOption;
    _colorChancesWithoutSuperColor = WithoutSuperColor(colorOption);
}

void RandomService::SetColorGeneratorDefaultConfig() { SetColorGeneratorConfig(_defaultColorChances); }

void RandomService::SetColorGeneratorIndividualConfigs(const std::vector<ColorConfig>& configs) {
    _dynamicConfigurations = GetDynamicConfigurations(configs);
}

std::map<int, ColorOdds> RandomService::GetDynamicConfigurations(const std::vector<ColorConfig>& configurations) const {
    std::map<int, ColorOdds> byColumn;
    for (const DynamicOptions& option : _levelConfig->LevelOptions().DynamicOption) {
        const auto config = std::ranges::find_if(configurations, [&](const ColorConfig& candidate) {
            return candidate.isEnable && candidate.numConfig == option.configurationNumber;
        });
        // The first usable option for a column wins, since try_emplace keeps what is there. Odds
        // with a total of 0 are left out because no colour could be drawn from them, and the
        // column then uses the common odds.
        if (option.elements && config != configurations.end() && TotalPercent(config->optionColor) > 0)
            byColumn.try_emplace(option.column, config->optionColor);
    }
    return byColumn;
}

ElementColors RandomService::GetCubeColor() const { return GetRandomColor(_colorChances, OneHundredPercent); }

ElementColors RandomService::GetElementColor() const {
    if (TotalPercent(_colorChancesWithoutSuperColor) > 0) return GetRandomColor(_colorChancesWithoutSuperColor);
    // Odds of nothing but Super leave every plain colour as likely as the next.
    return static_cast<ElementColors>(Random::Range(0, static_cast<int>(ElementColors::Super)));
}

ElementColors RandomService::GerColorByGroup(int x, int y) {
    // The first group that lists the cell decides. Its colour is drawn once and kept, so all its
    // cells come out alike. Rnd is returned when no group lists the cell or when that group offers
    // no colours.
    for (const auto& [number, group] : _levelConfig->LevelOptions().GroupColor) {
        if (std::ranges::find(group.cm, Matrix{x, y}) == group.cm.end()) continue;
        if (group.type.empty()) break;
        if (!_groupColor.contains(number)) _groupColor[number] = Random::Stream().Pick(group.type);
        return _groupColor[number];
    }
    return ElementColors::Rnd;
}

ElementColors RandomService::GetRandomColor(const ColorOdds& colorsChances) {
    return GetRandomColor(colorsChances, TotalPercent(colorsChances));
}

ElementColors RandomService::GetRandomColor(const ColorOdds& colorsChances, int maxIncludedValue) {
    // Odds of 30, 50 and 20 give running sums of 30, 80 and 100: a draw of 1 to 30 picks the
    // first, 31 to 80 the second and 81 to 100 the third. Because draws start at 1, an option of 0
    // percent is never picked.
    const int drawn = Random::Range(1, maxIncludedValue + 1);
    int sum = 0;
    for (const OptionColor& option : colorsChances) {
        sum += option.percent;
        if (sum >= drawn) return option.color;
    }
    throw std::out_of_range(
        fmt::format("Random color is not selected! Random value: {}, colors percents sum: {}", drawn, sum));
}

Orientation RandomService::GetLinePowerUpDirection() const { return Random::Stream().Pick(_linePowerUpDirection); }

void RandomService::GetElementsToSpawn(std::vector<SpawningElement>& randomElementInfo) {
    const LevelCommonOptions& options = _levelConfig->LevelOptions();
    std::vector<Element> obstacles =
        GetObstaclesToSpawn(static_cast<int>(randomElementInfo.size()), options.ObstacleSettings);

    std::vector<size_t> unvisited(randomElementInfo.size());
    std::iota(unvisited.begin(), unvisited.end(), 0);
    // Slots are served in random order, so that a small pool of obstacles does not always go to
    // the first ones in the list.
    while (!unvisited.empty()) {
        const auto next = unvisited.begin() + DrawIndex(unvisited.size());
        SpawningElement& info = randomElementInfo[*next];
        if (!TryAddObstacleToSpawn(info, options.DynamicOption, obstacles)) AddCellToSpawn(info);
        unvisited.erase(next);
    }
}

std::vector<Element> RandomService::GetObstaclesToSpawn(int elementsCount,
                                                        const std::vector<SettingsElements>& obstaclesSettings) {
    std::vector<Element> obstacles;
    std::map<ElementTypes, int> presentByType;
    // One pass for each slot lets a single type fill all of them. With several types, the pool can
    // hold more obstacles than there are slots.
    for (int pass = 0; pass < elementsCount; ++pass) {
        for (const SettingsElements& setting : obstaclesSettings) {
            // The board is counted once for each type; after that the number also includes what
            // this call has added.
            if (!presentByType.contains(setting.type)) presentByType[setting.type] = CountOnBoard(setting.type);
            int& present = presentByType[setting.type];
            if (present >= setting.maxCount) continue;
            // The goal is asked first, so obstacles that it still needs cost no budget. With 2
            // present, 4 needed, a maxCount of 5 and the budget spent, two passes add one each,
            // and then the type stops at 4.
            if (present < StillNeededForGoal(setting.type) || TakeFromBudget(setting, present)) {
                obstacles.push_back(Element::Of(setting.type, GetElementColor()));
                ++present;
            }
        }
    }
    return obstacles;
}

/// What is held by something else counts too, and balls and balloons, which burst into balls, count as each other.
int RandomService::CountOnBoard(ElementTypes type) const {
    using enum ElementTypes;
    int count = 0;
    for (const GameEntity* entity : _gameContext->With<ElementTypeComponent>()) {
        const bool isSimilar = type == ColoredBall2 && entity->Is(Ball);
        const bool makesBall = type == Ball && (entity->Is(ColoredBall2) || Holds(*entity, ColoredBall2));
        // An entity of the type that also holds one counts as 2. The `||` keeps a balloon that
        // holds a ball from adding more than 1 to the balls.
        count += entity->Is(type) + isSimilar + (makesBall || Holds(*entity, type));
    }
    return count;
}

int RandomService::StillNeededForGoal(ElementTypes type) const {
    const auto* goal =
        type == ElementTypes::DropElement ? _levelController->FindDropGoal() : _levelController->FindGoal(type);
    // Without a goal for the type nothing is needed, so the budget alone decides.
    if (!goal) return 0;
    return goal->IsFlyGoal ? goal->CountGoalInstant : goal->CountGoal;
}

bool RandomService::TakeFromBudget(const SettingsElements& setting, int present) {
    int& created = _createdElements[setting.type];
    // Both numbers are held to totalCount, so losses are not made good: with a totalCount of 3,
    // three created and two of them gone, no more are granted.
    if (present >= setting.totalCount || created >= setting.totalCount) return false;
    ++created;
    return true;
}

bool RandomService::TryAddObstacleToSpawn(SpawningElement& info, const std::vector<DynamicOptions>& dynamicOptions,
                                          std::vector<Element>& obstaclesToSpawn) const {
    const auto option = std::ranges::find(dynamicOptions, info.column, &DynamicOptions::column);
    if (option == dynamicOptions.end()) return false;
    const auto& elements = option->elements;
    if (!elements) return false;
    // Only the first type in the column's list that is not Cell is considered. If the pool has
    // none of it, the slot gets a cube, even if other obstacles are left.
    const auto type =
        std::ranges::find_if(*elements, [](ElementTypes candidate) { return candidate != ElementTypes::Cell; });
    if (type == elements->end()) return false;

    std::vector<size_t> candidates;
    for (size_t i = 0; i < obstaclesToSpawn.size(); ++i) {
        if (obstaclesToSpawn[i].Type == *type) candidates.push_back(i);
    }
    if (candidates.empty()) return false;

    info.element = obstaclesToSpawn[Random::Stream().Pick(candidates)];
    // Whichever was drawn, the first of the type leaves the pool.
    obstaclesToSpawn.erase(obstaclesToSpawn.begin() + static_cast<std::ptrdiff_t>(candidates.front()));
    // The colour given when the pool was built yields to the column's own odds, if it has any.
    if (const auto odds = _dynamicConfigurations.find(info.column); odds != _dynamicConfigurations.end())
        info.element.Color = GetRandomColor(odds->second);
    return true;
}

void RandomService::AddCellToSpawn(SpawningElement& info) const {
    const auto odds = _dynamicConfigurations.find(info.column);
    // Both kinds of odds may contain Super, so a cube can get that colour here, while
    // GetElementColor leaves it out.
    const ElementColors color = odds == _dynamicConfigurations.end() ? GetCubeColor() : GetRandomColor(odds->second);
    info.element = Element::Of(ElementTypes::Cell, color);
}

}  // namespace hv::engine

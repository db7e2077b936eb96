/*
 * Builds level documents: a playable-sized blank one, a bare one with its option sections present,
 * and step-by-step changes to a given one. The two factories share the default power-up table but
 * set different ability values. The builder writes through one pointer, either to its own document
 * or to the caller's, and its constructors make sure the options and their change data exist
 * before the first step. Each step changes the document at once, so `Build` only hands back the
 * reference.
 */
#include "editor/document/LevelFactory.hpp"

#include <algorithm>

#include "editor/common/Optionals.hpp"
#include "editor/document/LevelProgressionFlowDTO.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {

std::vector<ColorOptionConfigDTO> LevelFactory::DefaultColorShares() {
    return {{ElementColor::Blue, 25}, {ElementColor::Green, 25},  {ElementColor::Orange, 0}, {ElementColor::Purple, 0},
            {ElementColor::Red, 25},  {ElementColor::Yellow, 25}, {ElementColor::Super, 0}};
}

std::vector<PowerUpConfigDTO> LevelFactory::DefaultPowerUps() {
    return {{ElementType::LineHor, 50}, {ElementType::LineVert, 50}};
}

LevelConfigDTO LevelFactory::CreateLevel(int fieldWidth, int fieldHeight) {
    LevelConfigDTO level;
    // Negative sizes count as 0, because the cast to an unsigned size would turn them into a huge
    // allocation. A width of 9 and a height of 7 give 7 rows of 9 cells.
    ElementGrid grid(static_cast<size_t>(std::max(fieldHeight, 0)));
    for (std::vector<ElementPtr>& row : grid) {
        row.resize(static_cast<size_t>(std::max(fieldWidth, 0)));
        for (ElementPtr& cell : row) {
            // Allocated per cell, since one shared element would make an edit in one cell show up
            // in the others.
            cell = std::make_shared<ElementDTO>();
            cell->Type = ElementType::Cell;
            cell->Color = ElementColor::Rnd;
        }
    }
    level.FillElements = std::move(grid);
    level.Moves = MovesConfigDTO{.Basic = 50};
    // Present but empty, which differs from absent: `FromProgressionFlowDTO` skips a document
    // without a goal list.
    level.Goals.emplace();
    level.StarsScores = std::vector<int32_t>{10000, 20000, 30000};
    LevelOptionsConfigDTO& options = level.LevelOptions.emplace();
    options.ColorOption = DefaultColorShares();
    options.DynamicOption.emplace();
    options.GroupColor.emplace();
    options.LevelAbilityColors = DefaultColorShares();
    options.Ability = 10;
    options.PowerUp = DefaultPowerUps();
    options.ObstacleSettings.emplace();
    options.FileChangeData = MetaConfigDTO{.Version = 1, .Date = Clock::LocalNow()};
    return level;
}

LevelConfigDTO LevelConfigFactory::CreateDefaultConfig() {
    LevelConfigDTO config;
    config.Goals.emplace();
    LevelOptionsConfigDTO& options = config.LevelOptions.emplace();
    options.ColorConfig.emplace();
    options.ColorConditions.emplace();
    options.FileChangeData.emplace();
    // Differs from the 10 that `CreateLevel` sets; the field, moves and star scores are not set
    // here at all.
    options.Ability = 100;
    options.PowerUp = LevelFactory::DefaultPowerUps();
    options.EndGoals.emplace();
    options.EndDropMultiCell.emplace();
    return config;
}

// The document lives inside the builder, so the reference from `Build` is valid only as long as
// the builder is.
LevelConfigDTOBuilder::LevelConfigDTOBuilder() : _target(&_own) { EnsureOptions(); }

// The caller's document must outlive the builder, which keeps just its address.
LevelConfigDTOBuilder::LevelConfigDTOBuilder(LevelConfigDTO& target) : _target(&target) { EnsureOptions(); }

MetaConfigDTO& LevelConfigDTOBuilder::EnsureOptions() {
    return EnsurePresent(EnsurePresent(_target->LevelOptions).FileChangeData);
}

LevelConfigDTOBuilder& LevelConfigDTOBuilder::AddMoves(int moves) {
    // Replaces the whole moves section, so any other value in it returns to its default;
    // `FromProgressionFlowDTO` changes `Basic` alone.
    _target->Moves = MovesConfigDTO{.Basic = moves};
    return *this;
}

LevelConfigDTOBuilder& LevelConfigDTOBuilder::AddStarsScores(std::vector<int32_t> scores) {
    _target->StarsScores = std::move(scores);
    return *this;
}

LevelConfigDTOBuilder& LevelConfigDTOBuilder::AddVersion(int version) {
    EnsureOptions().Version = version;
    return *this;
}

LevelConfigDTOBuilder& LevelConfigDTOBuilder::AddDate(DateTime date) {
    EnsureOptions().Date = date;
    return *this;
}

LevelConfigDTOBuilder& LevelConfigDTOBuilder::FromProgressionFlowDTO(const LevelProgressionFlowDTO& flow) {
    _target->StarsScores = flow.StarsScore;
    EnsurePresent(_target->Moves).Basic = flow.Moves;
    LevelOptionsConfigDTO& options = EnsurePresent(_target->LevelOptions);
    options.LevelDifficulty = flow.Difficulty;
    if (std::vector<LevelGoalConfigDTO>* goals = IfPresent(_target->Goals)) {
        // Goals pair up by position and the row's `ElementId` is not compared. With three goals in
        // the row and two in the document, the first two counts are copied and the third is
        // ignored; no goal is added or removed.
        const size_t shared = std::min(flow.Goals.size(), goals->size());
        for (size_t i = 0; i < shared; ++i) (*goals)[i].Count = flow.Goals[i].Count;
    }
    options.Ability = flow.LevelAbilityBoostersToActivate;
    MetaConfigDTO& change = EnsurePresent(options.FileChangeData);
    change.Version = flow.Version;
    change.Date = flow.Date;
    return *this;
}

}  // namespace hv::editor

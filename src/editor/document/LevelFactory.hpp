#pragma once

#include <vector>

#include "editor/document/LevelConfigDTO.hpp"

namespace hv::editor {

struct LevelProgressionFlowDTO;

/// Makes the blank level of a new document.
struct LevelFactory {
    /// `fieldHeight` rows of `fieldWidth` cubes of random colour, 50 moves, stars at 10000, 20000 and 30000, four
    /// colours at 25 in both share tables, level ability 10, the two line power-ups at 50, version 1 of now.
    static LevelConfigDTO CreateLevel(int fieldWidth, int fieldHeight);
    /// Blue, Green, Red and Yellow at 25, the other three at 0.
    static std::vector<ColorOptionConfigDTO> DefaultColorShares();
    /// `LineHor` 50, then `LineVert` 50.
    static std::vector<PowerUpConfigDTO> DefaultPowerUps();
};

/// Makes the skeleton that a save fills.
struct LevelConfigFactory {
    static LevelConfigDTO CreateDefaultConfig();
};

/// Fills a document in steps: `LevelConfigDTOBuilder(level).AddMoves(30).AddVersion(2).Build()`.
class LevelConfigDTOBuilder {
public:
    LevelConfigDTOBuilder();
    /// Works on the given document itself.
    explicit LevelConfigDTOBuilder(LevelConfigDTO& target);

    LevelConfigDTOBuilder& AddMoves(int moves);
    LevelConfigDTOBuilder& AddStarsScores(std::vector<int32_t> scores);
    LevelConfigDTOBuilder& AddVersion(int version);
    LevelConfigDTOBuilder& AddDate(DateTime date);
    /// Takes stars, moves, difficulty, ability, version and date of a progression-flow row, and the goal counts of
    /// the goals that both have, by position.
    LevelConfigDTOBuilder& FromProgressionFlowDTO(const LevelProgressionFlowDTO& flow);

    LevelConfigDTO& Build() { return *_target; }

private:
    /// The document's change data, made with its options when they are absent.
    MetaConfigDTO& EnsureOptions();

    LevelConfigDTO _own;
    LevelConfigDTO* _target;
};

}  // namespace hv::editor

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Element.hpp"
#include "engine/model/ElementTypes.hpp"
#include "tutorials/steps/BoardSteps.hpp"

namespace hv::tutorials {

/// Board cells written row by row, "4:4-5; 3:3-4": the rows before each colon, the columns after it.
CellList ParseCells(std::string_view text);

/// The script of one level. Its steps are built when it starts, from the board as it stands then.
class LevelTutorial final : public TutorialAction {
public:
    class Steps;
    using Builder = void (*)(Steps& steps);

    LevelTutorial(int level, Builder builder, bool pausesReshuffle)
        : _level(level), _builder(builder), _pausesReshuffle(pausesReshuffle) {}

    /// "Level_N_Tutorial".
    std::string ToString() const override;
    int Level() const { return _level; }

protected:
    bool Do() override;
    void SuccessCompleteHandler() override;

private:
    void Validate();

    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    int _level;
    Builder _builder;
    bool _pausesReshuffle;
};

/// The numbers of the levels that have a script, in order.
const std::vector<int>& LevelsWithTutorial();
/// The script of the level with that index, or null for none.
std::shared_ptr<LevelTutorial> CreateLevelTutorial(int tutorialId);
/// Whether the level of that index has a script.
bool HasLevelTutorial(int tutorialId);
/// Why the lesson of the level of that index does not fit the board, or nothing when it fits or there is none. A
/// lesson fits when each group of cells it opens to a tap holds something to tap, and for a lesson of matching one
/// group that a tap clears: cubes of one colour side by side, or power-ups. A level's board changed in the editor may
/// no longer do so; such a lesson is not told.
std::optional<std::string> LessonMisfit(int tutorialId, const engine::ElementMatrix& board);

}  // namespace hv::tutorials

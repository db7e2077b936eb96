#pragma once

#include <functional>
#include <string>
#include <vector>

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

}  // namespace hv::tutorials

#pragma once

#include <functional>

#include "editor/document/LevelSignals.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Adds the document's goals to `goals`, each activated under the limit in document order, as a level's load does;
/// `unknown` hears the type of each entry that names no element, which is left out.
void ReadGoals(const LevelConfigDTO& document, GoalsModel& goals, const std::function<void(int32_t type)>& unknown);

struct LoadGoalsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveGoalsToConfigSignal final : Signal<LevelDocument> {};

/// Fills the goals from the document, each activated under the limit in document order.
class LoadGoalsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GoalsModel> _goals{this};
};

/// Writes the active goals. A goal whose id names no element type stops the save, which then writes nothing and
/// reports the id.
class SaveGoalsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GoalsModel> _goals{this};
};

}  // namespace hv::editor

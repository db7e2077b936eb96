/*
 * Shows the remaining moves and goals of a level as plain text, driven by two board events. Each
 * goal is matched to a slot by its position in the list, and the first goal update also gives the
 * slots their images and makes them visible. Later updates change the numbers alone.
 */
#include <fmt/format.h>

#include "engine/host/Zirur2Events.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::level {

using engine::LevelGoalInfos;
using engine::Zirur2Events;

/// A bare display of the moves and the goals. Each node of `listGoals` holds an image and a text.
class HUDController final : public Component {
public:
    void Awake() override {
        Zirur2Events::Instance().OnEditCountMoves.Add(this, &HUDController::EditCountMoves);
        Zirur2Events::Instance().OnUpdateLevelGoal.Add(this, &HUDController::UpdateLevelGoal);
    }

    void EditCountMoves(int count) { _countMoves->SetText(fmt::format("Count moves: {}", count)); }
    void EditGoals(int count) { _levelGoals->SetText(fmt::format("Level goals: {}", count)); }

    static void Describe(Fields<HUDController>& f) {
        f("levelGoals", &HUDController::_levelGoals).Required();
        f("countMoves", &HUDController::_countMoves).Required();
        f("listGoals", &HUDController::_listGoals);
    }

private:
    void UpdateLevelGoal(const LevelGoalInfos& goals) {
        // exchange returns the old value while setting the flag, so this is true for the first
        // update only.
        const bool isFirst = !std::exchange(_hasGoals, true);
        // The shorter list sets the limit: three goals with two slots show the first two, and
        // slots beyond the goals stay untouched.
        for (size_t i = 0; i < std::min(goals.size(), _listGoals.size()); ++i) {
            SceneObject& slot = *_listGoals[i];
            if (isFirst) CreateLevelGoal(slot, *goals[i]);
            // The search includes inactive objects, so a text that is switched off inside its slot
            // is still found and updated.
            slot.GetComponentInChildren<Text>(Inactive::Include)->SetText(std::to_string(goals[i]->CountGoal));
        }
    }

    static void CreateLevelGoal(SceneObject& slot, const engine::LevelGoalInfo& goal) {
        slot.GetComponentInChildren<Image>(Inactive::Include)->SetSprite(goal.SpriteGoal);
        // The slot is shown only after its image has been set.
        slot.SetActive(true);
    }

    Handle<Text> _levelGoals;
    Handle<Text> _countMoves;
    std::vector<Handle<SceneObject>> _listGoals;
    bool _hasGoals = false;
};
HV_COMPONENT(HUDController);

}  // namespace hv::level

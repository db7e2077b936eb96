/*
 * Answers questions about the board by forwarding them to the one engine::Zirur2Events instance.
 * The bridge keeps no copy of these answers, so each reflects the board at the moment of the call.
 * Only the interface check mixes board flags with the bridge's own virtual methods.
 */
#include "contracts/level/IZirur2Bridge.hpp"

#include "engine/host/Zirur2Events.hpp"

namespace hv::level {

events::DailyTaskCondition ToDailyTaskCondition(engine::DailyTaskTypeEvent type) {
    using engine::DailyTaskTypeEvent;
    using events::DailyTaskCondition;
    switch (type) {
        case DailyTaskTypeEvent::MixCompassesAndCompasses: return DailyTaskCondition::MixCompassCompass;
        case DailyTaskTypeEvent::CreateRocket: return DailyTaskCondition::CreateRocketPU;
        case DailyTaskTypeEvent::CreateBomb: return DailyTaskCondition::CreateBombPU;
        case DailyTaskTypeEvent::CreateCompass: return DailyTaskCondition::CreateCompassPU;
        // A new engine value without a case compiles and lands here, so its progress counts for no
        // task.
        default: return DailyTaskCondition::None;
    }
}

std::optional<engine::ColorCondition> IZirur2Bridge::ActiveColorCondition() const {
    return engine::Zirur2Events::Instance().ActiveColorCondition;
}

std::vector<engine::ColorCondition> IZirur2Bridge::AvailableColorConditions() const {
    return engine::Zirur2Events::Instance().AvailableColorConditions();
}

void IZirur2Bridge::TutorialEnableClickCells(std::vector<Vec2i> cells) {
    engine::Zirur2Events::Instance().SetPositionForClick(std::move(cells));
}

engine::LevelGoalInfos IZirur2Bridge::GoalsLevel() const { return engine::Zirur2Events::Instance().LevelGoal(); }

bool IZirur2Bridge::IsGoalCompleted(const engine::LevelGoalInfo& goal) const {
    return engine::Zirur2Events::Instance().IsGoalComplete(goal);
}

bool IZirur2Bridge::Zirur2InterfaceDisabled() const {
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    // One true condition is enough. GoalsCompleted and IsMovesEmpty come from the implementing
    // class; the base GoalsCompleted returns false, so without an override collected goals alone
    // disable nothing.
    return GoalsCompleted() || IsMovesEmpty() || board.IsAbilityActive() || board.IsMovingGoal() ||
           board.IsLevelAbilityFly() || board.IsMovingItems();
}

bool IZirur2Bridge::IsZirur2Block() const { return engine::Zirur2Events::Instance().IsZirur2Block; }

}  // namespace hv::level

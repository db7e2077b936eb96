/*
 * Destroys a cage in one step, without playing its layers. The content is dealt with first, by
 * type: some of it is created on the cell, the rest is counted as collected without appearing. The
 * cage itself is scored, matched against the goals and pushed back.
 */
#include "engine/elements/cages/CageService.hpp"

#include "engine/match/ItemEntityService.hpp"
#include "engine/model/Element.hpp"
#include "engine/session/LevelControllerService.hpp"

namespace hv::engine {

using enum ElementTypes;

HV_BOARD_SERVICE(CageService);

void CageService::ForceDestroy(GameEntity* cage) {
    _levelController->AddCountStars(Cage);
    if (const auto* child = cage->Find<ChildComponent>(); child && child->Value)
        SmashContent(*child->Value, cage->Position());
    _levelController->MatchGoal(Cage);
    _factory->PushEntity(cage);
}

void CageService::SmashContent(const Element& content, Vec2i cell) {
    const auto release = [&] { return _factory->CreateElement(content, cell, {}, ElementCreateType::Cage); };
    switch (content.Type) {
        case Bomb:
        case LineVert:
        case LineHor:
        case ColorBomb:
        case DropElement: release(); return;
        // A gradation of -1 is below its last layer, so the fireworks come out already spent.
        case Fireworks: release()->Replace<GradationComponent>(-1); return;
        case AdditionalMoves: release()->Replace<CollisionAnimationComponent>(TypeCollision::Ability); return;
        case ElementTypes::Cell:
            // A cube is scored as a Cell but matched by its colour, so it must return before the
            // count by type.
            _levelController->AddCountStars(ElementTypes::Cell);
            _levelController->MatchInstantGoal(content.Color);
            return _levelController->MatchGoal(content.Color);
        default: Count(content.Type);
    }
    if (content.Type == Barrel) _factory->CreatePowerUp(content.BarrelContent(), cell, content.Color);
    // The shell and the ball inside are two goals: a caged ColoredBall2 counts once as itself and
    // once as Ball.
    if (content.Type == ColoredBall2) Count(Ball);
}

void CageService::Count(ElementTypes type) {
    _levelController->AddCountStars(type);
    _levelController->MatchGoal(type);
}

}  // namespace hv::engine

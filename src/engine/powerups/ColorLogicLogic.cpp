/*
 * Decides by colour and element type whether a compass reaches a target, and then either hits that
 * target or takes a layer from it. DestroyOrReplaceGradation asks IsCompassTarget first, so both
 * methods follow one set of rules.
 */
#include "engine/powerups/ColorLogicLogic.hpp"

#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine {
namespace {

using enum ElementTypes;

bool HasElementColor(const GameEntity& entity, ElementColors color) {
    return entity.Has<ElementColorComponent>() && entity.Get<ElementColorComponent>().Value == color;
}

// Judges a cage by what sits inside. A missing child component, a null child, another colour or a
// child type outside the five listed here all mean no match.
bool HoldsColor(const GameEntity& cage, ElementColors color) {
    const auto* child = cage.Find<ChildComponent>();
    if (!child || !child->Value || child->Value->Color != color) return false;
    const ElementTypes type = child->Value->Type;
    return type == ElementTypes::Cell || type == ColorBomb || type == ColoredBall || type == ColoredBall2 ||
           type == ColoredCrate;
}

}  // namespace

bool ColorLogicLogic::IsCompassTarget(const GameEntity& compass, const GameEntity& target) const {
    if (!compass.Has<ColorCompassComponent>() || !target.Has<ElementTypeComponent>() || _ivy->IsIvy(target))
        return false;
    const ElementColors color = compass.Get<ColorCompassComponent>().Value;
    const bool isLoose = target.Has<InteractiveComponent, MovableComponent>();
    switch (target.Type()) {
        case ElementTypes::Cell: return isLoose && target.CubeColor() == color;
        case ColoredBall:
        case ColoredBall2: return isLoose && HasElementColor(target, color);
        case Cage: return HoldsColor(target, color);
        case ColoredCrate: return target.Has<InteractiveComponent>() && HasElementColor(target, color);
        default: return false;
    }
}

void ColorLogicLogic::DestroyOrReplaceGradation(const GameEntity& compass, GameEntity& target) const {
    if (!IsCompassTarget(compass, target)) return;
    // ColoredBall2, Cage and ColoredCrate go to TakeLayer and keep their components here, while a
    // Cell or a ColoredBall is hit outright.
    if (!target.Is(ElementTypes::Cell) && !target.Is(ColoredBall)) return TakeLayer(target);
    // Once these are gone IsCompassTarget answers false for this element, so a second compass of
    // the same colour leaves it alone.
    target.RemoveIfPresent<InteractiveComponent, MovableComponent>();
    Hit(target, TypeCollision::ColorPowerUp);
}

}  // namespace hv::engine

#pragma once

#include <map>
#include <vector>
#include "engine/config/Element.hpp"
#include "engine/host/BaseService.hpp"
#include "engine/session/GoalInfo.hpp"

namespace hv::engine {

class DetonatorView;
class SpriteServices;

/// The level's detonators, which collect cubes of their colour to open the walls of their index.
class WallService : public BaseService, public ICustomGoalTarget {
public:
    static constexpr const char* HandleSpritePrefix = "_handle";

    void Cleanup() override;

    void AddDetonator(GameEntity* detonator);
    /// Records what lies under a cell of a detonator other than its first.
    void AddDetonatorChild(const Element& element, Vec2i gridPosition);
    virtual void SetDetonatorSprites(ElementColors elementColor, DetonatorView& view);

    /// The detonator with the lowest index that still wants this cube, which is counted as sent; or null.
    GameEntity* GetTargetEntity(GameEntity* goalEntity) override;
    /// The cubes that have yet to be sent; -1 for a colour without a detonator.
    int RemainingCount(ElementColors color) const override;
    /// A cube of the colour has reached its detonator. `withDecreaseCount` is for one that a booster took unsent.
    void MatchCube(ElementColors color, bool withDecreaseCount);

private:
    struct Detonator {
        GameEntity* entity;
        int index;
        int cubesToSend;
    };

    Detonator* FirstHungryDetonator(ElementColors color);

    Inject<SpriteServices> _sprites{this};
    /// In the order of their creation.
    std::map<ElementColors, std::vector<Detonator>> _detonators;
    std::vector<std::pair<Vec2i, Element>> _detonatorChildren;
};

}  // namespace hv::engine

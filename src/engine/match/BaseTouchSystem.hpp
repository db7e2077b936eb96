#pragma once

#include "engine/base/BaseSystem.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class FXNamesService;
class GameBoardEventsServices;
class GameBoardService;
class ItemViewsService;
class PowerUpFXService;
class SoundService;

/// Answers a tap that nothing else used with a wobble. Elements with an answer of their own derive from it.
class BaseTouchSystem : public BaseReactiveSystem {
protected:
    Triggers GetTrigger() const override;
    /// The entity has been tapped, and the tap is not used up.
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    Inject<FXNamesService> _effectNames{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};

private:
    void PlayWrongTap(const GameEntity& element);
};

}  // namespace hv::engine

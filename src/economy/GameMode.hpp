#pragma once

#include <string>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/services/IPlayerManager.hpp"

namespace hv::economy {

/// Tells the records of item movements which kind of level is being played. A member of an injected class.
class GameMode {
public:
    explicit GameMode(Injectable* owner) : _hillClimb(owner), _royalRush(owner), _player(owner) {}

    bool IsHillClimb() const { return _hillClimb->IsHillClimbGame(); }

    template <class T>
    T Choose(T hillClimb, T royalRush, T regular) const {
        if (IsHillClimb()) return hillClimb;
        return _royalRush->IsRoyalRushGame() ? royalRush : regular;
    }

    std::string LevelNumberText() const {
        return std::to_string(IsHillClimb() ? _hillClimb->LevelNumber() : _player->VisibleLevel());
    }

private:
    Inject<events::IHillClimbManager> _hillClimb;
    Inject<events::IRoyalRushManager> _royalRush;
    Inject<services::IPlayerManager> _player;
};

}  // namespace hv::economy

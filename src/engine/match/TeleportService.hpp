#pragma once

#include <set>
#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class IAbilityService;
class FillBoardService;
class GameBoardEventsServices;
class GameBoardService;
class ItemViewsService;
class SoundService;
class TimerService;
class Zirur2FinalizationServices;

/// Carries whatever comes to rest on a teleport's entrance to its exit, one element at a time.
class TeleportService : public BaseService {
public:
    /// Seconds that an element takes to shrink into the entrance, and to grow out of the exit.
    static constexpr float AnimationDuration = 0.1f;

    void Dispose() override;

    /// Pairs the ends that are on the board. Call it again, and nothing else, when more have come out from behind a
    /// wall: transfers under way go on.
    void InitSettingsTeleports();

    /// The level has an exit.
    bool HasTeleports() const { return !_exits.empty(); }
    /// A transfer is under way or about to start.
    bool IsActiveTelepotrs() const;
    /// An exit lies on the cell.
    bool IsPositionContainsTeleport(Vec2i cell) const;
    /// An element is on its way to the exit on this cell.
    bool IsPositionBlockedByTeleport(Vec2i cell) const;
    /// What lands on this cell will move on, because an entrance on it or beneath it is at work.
    bool ActiveTeleportForPosition(Vec2i cell) const;

protected:
    void Initialize() override;

private:
    struct End {
        GameEntity* entity;
        int index;
        Vec2i cell;
    };

    static const End* FindEnd(const std::vector<End>& ends, int index);

    void LateSettingsInitializing();
    void OnUpdateGameBoardElement();
    bool IsFree(const End& exit) const;
    /// An element that can pass has settled on the entrance.
    bool ValidTeleportEnter(const End& enter) const;
    /// And nothing else on the board holds it back.
    bool IsValidTeleportEnter(const End& enter) const;
    void StartEnterToTeleport(const End& enter);
    void QueueExit(GameEntity* element, int teleportIndex);
    void StartExitFromTeleport(GameEntity* element, int teleportIndex);

    Inject<IAbilityService> _abilities{this};
    Inject<FillBoardService> _fillBoard{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<SoundService> _sounds{this};
    Inject<TimerService> _timer{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
    std::vector<End> _enters;
    std::vector<End> _exits;
    /// The pairs that have an element inside.
    std::set<int> _activeEnters;
};

}  // namespace hv::engine

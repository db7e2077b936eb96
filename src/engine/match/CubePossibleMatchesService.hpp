#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class IAbilityService;
class GameBoardEventsServices;
class ItemViewsService;
class LevelControllerService;
class MatchService;
class Zirur2FinalizationServices;

/// The move tip: every few seconds the largest group sparkles. A check that finds no group ends it for the level.
class CubePossibleMatchesService : public BaseService {
public:
    static constexpr float MoveTipDelay = 5;

    /// Starts the wait for the next tip afresh.
    void StartCheckRehafl();
    void StopRehafl();

protected:
    void Initialize() override;

private:
    enum class Search { BoardBusy, NoGroup, Found };

    void Check();
    void StartCheck();
    Search FindMergeCombination();
    void HighlightViews(const Entities& cubes);

    Inject<IAbilityService> _abilities{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<MatchService> _match{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
    /// The wait for the next tip.
    TaskPtr _task;
};

}  // namespace hv::engine

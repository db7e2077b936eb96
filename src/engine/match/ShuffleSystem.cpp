#include <algorithm>
#include "engine/base/BaseSystem.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

using CubesByColor = OrderedMap<ElementColors, Entities>;
using CellPair = std::array<Vec2i, 2>;

/// A cube and a cell: where it stands, or where it is to go.
struct Seat {
    GameEntity* cube;
    Vec2i cell;
};

CubesByColor GetSortedElements(const Entities& cubes) {
    CubesByColor sorted;
    for (GameEntity* cube : cubes) sorted[cube->CubeColor()].push_back(cube);
    return sorted;
}

/// The first two seats that lie side by side.
std::optional<CellPair> GetPositionsForNewCombination(const std::vector<Seat>& seats) {
    constexpr Vec2i NeighborsDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const Seat& seat : seats) {
        for (const Vec2i direction : NeighborsDirections) {
            const Vec2i neighbor = seat.cell + direction;
            if (std::ranges::find(seats, neighbor, &Seat::cell) != seats.end()) return CellPair{seat.cell, neighbor};
        }
    }
    return std::nullopt;
}

/// Deals the cubes onto their cells anew: the first two of `pairCubes` onto `pair`, and the others at random,
/// each away from where it stood if there is a choice.
std::vector<Seat> DealSeats(std::vector<Seat> notShuffled, const Entities& pairCubes, const CellPair& pair) {
    std::vector<Vec2i> freeCells;
    freeCells.reserve(notShuffled.size());
    for (const Seat& seat : notShuffled) freeCells.push_back(seat.cell);

    std::vector<Seat> dealt;
    const auto deal = [&](GameEntity* cube, Vec2i cell) {
        dealt.push_back({cube, cell});
        std::erase_if(notShuffled, [&](const Seat& seat) { return seat.cube == cube; });
        std::erase(freeCells, cell);
    };
    deal(pairCubes[0], pair[0]);
    deal(pairCubes[1], pair[1]);
    while (!freeCells.empty()) {
        const Seat old = Random::Stream().Pick(notShuffled);
        Vec2i cell = Random::Stream().Pick(freeCells);
        while (cell == old.cell && freeCells.size() > 1) cell = Random::Stream().Pick(freeCells);
        deal(old.cube, cell);
    }
    return dealt;
}

/// Rearranges the cubes of a board on which no two of one colour touched as it moved, once it comes to rest, or reports
/// that it cannot.
class ShuffleSystem final : public BaseReactiveSystem {
    static constexpr float ShuffleDuration = 0.5f;

    void Initialize() override { _events->ON_ENABLE_SHUFFLE.Add(this, &ShuffleSystem::OnEnableShuffle); }

    void Cleanup() override {
        BaseReactiveSystem::Cleanup();
        Disarm();
        _events->ON_ENABLE_SHUFFLE.Remove(this, &ShuffleSystem::OnEnableShuffle);
    }

    Triggers GetTrigger() const override {
        return {Added<GameBoardStateComponent>(), AddedOrRemoved<TeleportingComponent>(),
                Added<UpdateFieldOnAddComponent>(), Removed<FallingComponent>()};
    }

    void Execute(const Entities&) override {
        if (IsReshuffleDue()) {
            _events->ON_STOP_MOVING_ITEMS.Add(this, &ShuffleSystem::TryReshuffle);
        } else if (_gameContext->Any<TeleportingComponent>()) {
            Disarm();
        }
    }

    void Disarm() { _events->ON_STOP_MOVING_ITEMS.Remove(this, &ShuffleSystem::TryReshuffle); }

    /// Switched on again, it deals a board that has no pair at once; an element inside a teleport holds no cell to
    /// deal, so the board waits for it as it would to arm.
    void OnEnableShuffle() {
        if (IsReshuffleDue()) TryReshuffle();
    }

    bool IsReshuffleDue() const {
        return !_gameContext->Any<TeleportingComponent>() && _board->State() == ActiveState::None &&
               _board->IsShuffleEnabled() && !_finalization->Finish() && !IsAnyCombinationAvailable();
    }

    bool IsAnyCombinationAvailable() const { return _match->HasPair(LooseCubes()); }

    Entities LooseCubes() const {
        return _gameContext->With<ColorComponent>([this](const GameEntity& cube) {
            return cube.Has<ItemPositionComponent>() && !cube.Has<DestroyComponent>() && !_ivy->IsIvy(cube);
        });
    }

    /// Armed while the board had no pair, it deals the cubes when the board next comes to rest, though the refill may
    /// have brought a pair by then: what armed it is not asked again.
    void TryReshuffle() {
        Disarm();
        _board->SetLockTouch(true);

        const CubesByColor sorted = GetSortedElements(LooseCubes());
        std::vector<Seat> seats;
        Entities pairable;
        for (const auto& [color, cubes] : sorted) {
            for (GameEntity* cube : cubes) seats.push_back({cube, cube->Position()});
            if (cubes.size() > 1) pairable.insert(pairable.end(), cubes.begin(), cubes.end());
        }
        const std::optional<CellPair> pair = GetPositionsForNewCombination(seats);
        if (pairable.empty() || !pair) return GiveUp();

        _board->AddState(ActiveState::Shuffling);
        const ElementColors pairColor = Random::Stream().Pick(pairable)->CubeColor();
        SetNewPositions(DealSeats(seats, sorted.at(pairColor), *pair));
        ExecuteTask({this, &ShuffleSystem::FinishReshuffle}, ShuffleDuration);
    }

    void SetNewPositions(const std::vector<Seat>& seats) {
        for (const Seat& seat : seats) seat.cube->Remove<ItemPositionComponent>();
        for (const auto& [cube, cell] : seats) {
            const Vec2 point = _board->ConvertToLocalPosition(cell);
            cube->Add<ItemPositionComponent>(cell);
            cube->Replace<ItemLocalPositionComponent>(point);

            BaseItemView& view = *_views->Pool().Get(cube);
            view.SetOrder(-cell.y);
            tween.Kill(view.Object());
            tween.Move(view.Object(), Vec3(point, 0), ShuffleDuration);
        }
    }

    void FinishReshuffle() {
        _board->SetLockTouch(false);
        _board->RemoveState(ActiveState::Shuffling);
    }

    /// With a power-up on the board the player still has something to tap.
    void GiveUp() {
        if (_gameContext->Any<PowerUpComponent>()) return _board->SetLockTouch(false);
        _board->SetIsShuffleEnabled(false);
        BoardSignals::Instance().NoMoves();
    }

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<MatchService> _match{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
};

HV_BOARD_SYSTEM(ShuffleSystem);

}  // namespace

}  // namespace hv::engine

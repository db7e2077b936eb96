/*
 * Passes neighbouring matches to cages, answers taps on them with a refusal, and every two idle
 * seconds lets some of them glint. The animations are numbered by the layers left, so the view
 * matches the cage's damage.
 */
#include <algorithm>

#include "engine/elements/IdleSystem.hpp"

namespace hv::engine {
namespace {

class CageMatchSystem final : public NeighborMatchSystem {
public:
    CageMatchSystem() : NeighborMatchSystem(ElementTypes::Cage, Always) {}
};

class CageTouchSystem final : public ElementTouchSystem {
public:
    CageTouchSystem() : ElementTouchSystem(ElementTypes::Cage) {}

private:
    void Refuse(const GameEntity& cage, BaseItemView& view) override {
        view.SetAnimation(Numbered(States::WRONG_TAP, LayersOf(cage)));
        _sounds->Play(SoundName::WrongMove);
    }
};

/// Lets a few cages glint: one draw for each of a handful, or for every fourth of many.
class CageIdleSystem final : public IdleSystem {
public:
    static constexpr double CAGE_IDLE_DELAY = 2;

    CageIdleSystem() : IdleSystem(ElementTypes::Cage, CAGE_IDLE_DELAY) {}

private:
    static constexpr size_t Handful = 5;
    static constexpr size_t CagesPerDraw = 4;

    void PlayIdle() override {
        const Entities cages = _gameContext->With<CageComponent>();
        // Five cages get 5 draws, six get 6 / 4 = 1, twelve get 3. Without cages there are no
        // draws, so Pick is not called on an empty list.
        const size_t draws = cages.size() <= Handful ? cages.size() : cages.size() / CagesPerDraw;
        Entities picked;
        for (size_t draw = 0; draw < draws; ++draw) {
            GameEntity* cage = _random.Pick(cages);
            if (std::ranges::count(picked, cage) == 0) picked.push_back(cage);
        }
        // A cage drawn twice glints once.
        for (const GameEntity* cage : picked) {
            // A count below zero belongs to a cage that is already breaking, and has no idle
            // state.
            if (LayersOf(*cage) >= 0) ViewOf(*cage).SetAnimation(Numbered(States::IDLE, LayersOf(*cage)));
        }
    }
};

}  // namespace

HV_BOARD_SYSTEM(CageMatchSystem);
HV_BOARD_SYSTEM(CageTouchSystem);
HV_BOARD_SYSTEM(CageIdleSystem);

}  // namespace hv::engine

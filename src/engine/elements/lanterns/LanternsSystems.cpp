/*
 * Puts out the lamps of lanterns as matches take their layers, for lanterns with one lamp per
 * colour and for those whose lamps go out in list order. A match system takes a layer, and the
 * finalization system answers the change by putting out lamps until the lit ones fit the layers
 * left, then destroys the lantern when they run out. For the first kind the match system also
 * leaves the chosen colour in DestroyItemColor, which the finalization uses up.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/views/ColoredLanternsView.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

void Restart(LampItemView& lamp, std::string_view state) {
    Animator& animator = lamp.GetAnimator();
    // A lamp that is inactive in the hierarchy or lacks the state has its playback stopped
    // instead.
    if (!lamp.Object().ActiveInHierarchy() || !animator.HasState(state)) return animator.StopPlayback();
    animator.Play(state);
    animator.Advance(0);
}

/// A group puts out the lamp of its colour, while that is lit.
class ColoredLanternsMatchSystem final : public NeighborMatchSystem {
public:
    ColoredLanternsMatchSystem()
        : NeighborMatchSystem(ElementTypes::ColoredLanterns, NotDuringPowerUp | OnlyAfterCubeTap) {}

private:
    void React(GameEntity& lantern, const Entities& cubes) override {
        auto& lamps = lantern.Get<ColoredLanternsComponent>();
        // The first cube stands for the whole group, so the group must not be empty.
        const ElementColors color = cubes.front()->CubeColor();
        // A colour with no lit lamp costs the lantern no layer.
        if (std::ranges::count(lamps.ContainColors, color) == 0) return;
        // Stored before the layer is taken, so that it is in place when DecreaseGradation picks
        // the lamp.
        lamps.DestroyItemColor = color;
        TakeLayer(lantern);
    }
};
HV_BOARD_SYSTEM(ColoredLanternsMatchSystem);

class SameColoredLanternsMatchSystem final : public NeighborMatchSystem {
public:
    SameColoredLanternsMatchSystem()
        : NeighborMatchSystem(ElementTypes::SameColoredLanterns, NotDuringPowerUp | OnlyAfterCubeTap | OnlyOwnColor) {}

private:
    /// Super cubes that turn into power-ups count too.
    bool IsReached(const GameEntity& lantern, const Entities& cubes) const override {
        return _match->IsNeighbor(lantern, cubes, false);
    }
};
HV_BOARD_SYSTEM(SameColoredLanternsMatchSystem);

class ColoredLanternsTouchSystem final : public ElementTouchSystem {
public:
    ColoredLanternsTouchSystem() : ElementTouchSystem(ElementTypes::ColoredLanterns) {}

private:
    void Refuse(const GameEntity& lantern, BaseItemView& view) override {
        ElementTouchSystem::Refuse(lantern, view);
        for (const auto& [color, lamp] : _views->Pool().Get<ColoredLanternsView>(&lantern)->Lamps()) {
            if (lamp) Restart(*lamp, States::WRONG_TAP);
        }
    }
};
HV_BOARD_SYSTEM(ColoredLanternsTouchSystem);

class SameColoredLanternsTouchSystem final : public ElementTouchSystem {
public:
    SameColoredLanternsTouchSystem() : ElementTouchSystem(ElementTypes::SameColoredLanterns) {}
};
HV_BOARD_SYSTEM(SameColoredLanternsTouchSystem);

/// Puts out a lamp for each lost layer. Every lamp, of either kind, counts as a coloured lantern's.
class ColoredLanternsFinalizationSystemBase : public LayerSystem {
protected:
    using LayerSystem::LayerSystem;

    // The number of lamps in the view's container. DecreaseGradation must lower it by one, or the
    // loop in OnLayersChanged would not end.
    virtual int LitLamps(ColoredLanternsView& view) const = 0;
    /// Takes the next lamp to go out off the lit ones.
    virtual Handle<LampItemView> DecreaseGradation(GameEntity& lantern, ColoredLanternsView& view) = 0;

private:
    /// How far in front of the lantern a lamp goes out.
    static constexpr int DyingLampOrder = 10;

    // Layers count down to zero with one lamp still lit: at 1 two lamps stay, at 0 one, at -1
    // none. A drop from 2 to 0 therefore puts out two of three lamps in one call. The lower bound
    // of zero covers values below -1.
    void OnLayersChanged(GameEntity& lantern, int layers) final {
        ScoreLostLayers(lantern);
        Recover(lantern);
        auto& view = ViewOf<ColoredLanternsView>(lantern);
        _sounds->Play(layers < 0 ? SoundName::BoxDestroyLanterns : SoundName::ColoredLanternsChange);
        while (LitLamps(view) > std::max(0, layers + 1)) PutOutLamp(lantern, view);
        if (layers >= 0) return;

        view.SetAnimation(States::DESTROY);
        // The cells are freed as the clip starts, while the lantern itself is pushed only after
        // it.
        FreeCells(lantern);
        lantern.Set<DestroyComponent>(true);
        PushAfterAnimation(lantern);
    }

    void PutOutLamp(GameEntity& lantern, ColoredLanternsView& view) {
        if (const Handle<LampItemView> lamp = DecreaseGradation(lantern, view)) {
            lamp->SetIconOrder(view.Order() + DyingLampOrder);
            Restart(*lamp, States::DESTROY);
        }
        // Outside the condition, so that a lamp without a view still counts towards the goal.
        _levelController->MatchGoal(ElementTypes::ColoredLanterns);
    }
};

class ColoredLanternsFinalizationSystem final : public ColoredLanternsFinalizationSystemBase {
public:
    ColoredLanternsFinalizationSystem() : ColoredLanternsFinalizationSystemBase(ElementTypes::ColoredLanterns) {}

private:
    int LitLamps(ColoredLanternsView& view) const override { return static_cast<int>(view.Lamps().size()); }

    /// The lamp that a group chose, or else any.
    Handle<LampItemView> DecreaseGradation(GameEntity& lantern, ColoredLanternsView& view) override {
        auto& lamps = lantern.Get<ColoredLanternsComponent>();
        // Reading the choice resets it, so it serves one lamp only. If two layers go at once, the
        // second lamp is drawn at random from the colours left.
        ElementColors color = std::exchange(lamps.DestroyItemColor, ElementColors::None);
        if (color == ElementColors::None) color = Random::Stream().Pick(lamps.ContainColors);
        // ContainColors and the view's lamps must lose the same colour: the match system reads the
        // first, and LitLamps counts the second.
        std::erase(lamps.ContainColors, color);
        // Copied out before the entry is erased, because the caller still plays the lamp's last
        // clip.
        const Handle<LampItemView> lamp = view.Lamps()[color];
        view.Lamps().erase(color);
        return lamp;
    }
};
HV_BOARD_SYSTEM(ColoredLanternsFinalizationSystem);

class SameColoredLanternsFinalizationSystem final : public ColoredLanternsFinalizationSystemBase {
public:
    SameColoredLanternsFinalizationSystem()
        : ColoredLanternsFinalizationSystemBase(ElementTypes::SameColoredLanterns) {}

private:
    int LitLamps(ColoredLanternsView& view) const override { return static_cast<int>(view.SameLamps().size()); }

    Handle<LampItemView> DecreaseGradation(GameEntity&, ColoredLanternsView& view) override {
        // The caller's loop runs only while at least one lamp is lit, so the list is not empty
        // here.
        const Handle<LampItemView> lamp = view.SameLamps().back();
        view.SameLamps().pop_back();
        return lamp;
    }
};
HV_BOARD_SYSTEM(SameColoredLanternsFinalizationSystem);

}  // namespace
}  // namespace hv::engine

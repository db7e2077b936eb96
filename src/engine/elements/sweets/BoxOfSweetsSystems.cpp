/*
 * Takes sweets from a box when cubes are matched beside it, and destroys the box when none is
 * left. The match system lowers the GradationComponent; the layer system then compares the new
 * count with the sweets still visible in the view, sends the surplus ones hopping out and counts a
 * goal for each.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {
namespace {

class BoxOfSweetsTouchSystem final : public ElementTouchSystem {
public:
    BoxOfSweetsTouchSystem() : ElementTouchSystem(ElementTypes::BoxOfSweets) {}
};
HV_BOARD_SYSTEM(BoxOfSweetsTouchSystem);

/// A group takes a sweet for every side of a box's cell that it borders.
class BoxOfSweetsMatchSystem final : public NeighborMatchSystem {
public:
    BoxOfSweetsMatchSystem() : NeighborMatchSystem(ElementTypes::BoxOfSweets, NotDuringPowerUp | OnlyAfterCubeTap) {}

private:
    void React(GameEntity& box, const Entities& cubes) override {
        // A box of 5 sweets with 2 sides bordered goes to 3. The result is not clamped: 1 sweet
        // and 3 sides give -2, which OnLayersChanged has to accept.
        box.Replace<GradationComponent>(LayersOf(box) - _match->NeighborCount(box, cubes));
    }
};
HV_BOARD_SYSTEM(BoxOfSweetsMatchSystem);

/// The box's count is the sweets that are left, so it goes at 0.
class BoxOfSweetsFinalizationSystem final : public LayerSystem {
public:
    BoxOfSweetsFinalizationSystem() : LayerSystem(ElementTypes::BoxOfSweets) {}

private:
    void OnLayersChanged(GameEntity& box, int sweetsLeft) override {
        ScoreLostLayers(box);
        Recover(box);
        auto& view = ViewOf<BoxOfSweetsView>(box);
        _sounds->Play(sweetsLeft > 0 ? SoundName::BoxOfSweetsChange : SoundName::BoxDestroySweets);
        // Sweets from index sweetsLeft on are gone: with 3 left of 5, indices 3 and 4 are emptied.
        // Without the clamp a negative count would become a huge size_t and the loop would not
        // run.
        for (size_t index = std::max(0, sweetsLeft); index < view.Gradations().size(); ++index) {
            SceneObject& sweet = *view.Gradations()[index];
            // Sweets that left earlier are inactive, and skipping them keeps them from being
            // counted twice.
            if (!sweet.ActiveSelf()) continue;
            DestroyCroiassant(sweet);
            CountGoal();
        }
        if (sweetsLeft > 0) return;

        view.SetAnimation(States::DESTROY);
        FreeCells(box);
        PushAfterAnimation(box);
    }

    /// The sweet hands its picture to an object that hops out of the box.
    void DestroyCroiassant(SceneObject& sweet) {
        sweet.SetActive(false);
        PrefabItemView* leaving = _objects->Pool().Pop(TypePrefab::BoxOfSweetsDestroy);
        if (!leaving) return;
        leaving->SetActive(true);
        leaving->SetPosition(sweet.Position());
        leaving->SetAnimation(States::DESTROY);
        if (const auto* picture = sweet.GetComponent<SpriteRenderer>()) leaving->SetSprite(picture->sprite);
        _effects->PushPrefabItemView(leaving, leaving->AnimationLength());
    }

    Inject<PrefabViewsService> _objects{this};
};
HV_BOARD_SYSTEM(BoxOfSweetsFinalizationSystem);

}  // namespace
}  // namespace hv::engine

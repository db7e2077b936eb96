/*
 * Marks cubes with the power-up their group could make. Each pass takes the coloured cubes that
 * can take part, lets MatchService split them into groups, maps each group's size to a Hint, and
 * writes that hint's type and sprite to the group's cubes. One pass runs at initialisation without
 * a busy check; later ones follow the removal of a trigger component and run only while the board
 * rests.
 */
#include "engine/base/BaseSystem.hpp"
#include "engine/config/GameBoardConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

/// What the cubes of a group show when it is large enough for a power-up.
struct Hint {
    PowerUp powerUp;
    PossiblePowerUpTypes type;
    /// Goes before the name of the cube's plain sprite.
    const char* prefix;
};

constexpr Hint NoHint{PowerUp::None, PossiblePowerUpTypes::None, ""};
constexpr Hint Hints[] = {
    {PowerUp::LinePowerUp, PossiblePowerUpTypes::Line, "line"},
    {PowerUp::RadialBomb, PossiblePowerUpTypes::Range, "range"},
    {PowerUp::ColorCompass, PossiblePowerUpTypes::Color, "color"},
};

/// Shows on every cube of a resting board which power-up its group would leave.
class CubePossiblePowerUpsHighlightSystem final : public BaseReactiveSystem {
    void Initialize() override { UpdateIcon(); }

    Triggers GetTrigger() const override {
        return {Removed<ItemPositionComponent>(), Removed<FallingComponent>(), Removed<UpdateFieldOnRemoveComponent>()};
    }

    void Execute(const Entities&) override {
        // A pass that meets a busy board is dropped, not queued, so the sprites stay as they are
        // until a later removal finds the board at rest.
        const bool isBusy = _events->IsMovingItems() || _events->IsPlayPowerUp() ||
                            _finalization->IsActiveFinalization() || _finalization->Finish();
        if (!isBusy) UpdateIcon();
    }

    void UpdateIcon() {
        // Cubes filtered out here neither add to a group's size nor have their sprite touched.
        const Entities cubes = _gameContext->With<ColorComponent>([this](const GameEntity& cube) {
            return !cube.HasAny<DestroyComponent, CollisionAnimationComponent>() && !_ivy->IsIvy(cube);
        });
        for (const Entities& group : _match->FindColorGroups(cubes)) {
            // Groups without a hint are written too, so a type left from when the group was larger
            // is replaced by None.
            const Hint& hint = HintFor(static_cast<int>(group.size()));
            for (GameEntity* cube : group) SetSprites(*cube, hint);
        }
    }

    // Returns a reference into the constants above, so it stays valid after the call. A power-up
    // that has no entry in Hints gives NoHint.
    const Hint& HintFor(int groupSize) const {
        const Hint* hint = std::ranges::find(Hints, _boardConfig->GetPowerUp(groupSize), &Hint::powerUp);
        return hint == std::end(Hints) ? NoHint : *hint;
    }

    void SetSprites(GameEntity& cube, const Hint& hint) {
        cube.Get<ColorComponent>().PossiblePowerUpType = hint.type;
        _views->Pool().Get(&cube)->SetSprite(_sprites->GetSprite(hint.prefix + cube.Get<AssetComponent>().ResourceId));
    }

    Inject<GameBoardConfigService> _boardConfig{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<MatchService> _match{this};
    Inject<SpriteServices> _sprites{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
};

HV_BOARD_SYSTEM(CubePossiblePowerUpsHighlightSystem);

}  // namespace

}  // namespace hv::engine

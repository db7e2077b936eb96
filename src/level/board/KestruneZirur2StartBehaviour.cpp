/*
 * The host swaps engine services and board systems for the game's own by overriding the two
 * factory methods at the end. The services context replaces services by type, while the systems
 * context replaces systems by name. The tuning is passed on afterwards to those services that turn
 * out to be the game's, so the services must exist before SetAnimationPreferences is called.
 */
#include "level/board/KestruneZirur2StartBehaviour.hpp"

#include <typeinfo>

#include "contracts/level/IAnimationSettingsManager.hpp"
#include "engine/base/ServicesContext.hpp"
#include "engine/host/GameBoardSystemsContext.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/FXNamesService.hpp"
#include "engine/views/PrefabServices.hpp"
#include "level/board/KestruneAbilityService.hpp"
#include "level/board/KestruneFlights.hpp"
#include "level/board/KestruneIvyService.hpp"
#include "level/board/KestrunePowerUpsService.hpp"
#include "shell/assets/AssetTables.hpp"

namespace hv::level {
namespace {

// Prefab paths come from the shell's asset table, so a path is changed there and not here.
class KestrunePrefabService final : public engine::PrefabServices {
    StringMap<std::string> GetPrefabPaths() const override { return shell::PrefabPathLibrary().Rows(); }
};

// Maps an element type and an animation state to the name of the effect that goes with them.
class KestruneFXNamesService final : public engine::FXNamesService {
    std::string GetName(engine::ElementTypes type, std::string_view animationName) const override {
        using enum engine::ElementTypes;
        // One row for each pair, even where states share an effect, as the three wrong taps of the
        // metal crate do. A new state needs a row of its own.
        static constexpr struct {
            engine::ElementTypes type;
            std::string_view state;
            const char* effect;
        } Effects[] = {
            {SuitCase, "Destroy0", "SuitcaseDestroyFX"},
            {MetalCrate, "WrongTap0", "MetalCrateWrongTapFX"},
            {MetalCrate, "WrongTap1", "MetalCrateWrongTapFX"},
            {MetalCrate, "WrongTap2", "MetalCrateWrongTapFX"},
            {MetalCrate, "Destroy0", "MetalCrateDestroyFX"},
            {MetalCrate, "Destroy1", "MetalCrateDestroyFX"},
            {MetalCrate, "Destroy2", "MetalCrateDestroyFX"},
            {Mole, "WrongTap0", "MoleWrongTapFX"},
            {Mole, "WrongTap1", "MoleWrongTapInactiveFX"},
            {Mole, "Destroy0", "MoleDestroyFX"},
            {Mole, "Destroy1", "MoleActivateFX"},
            {Mole, "Restore", "MoleDeactivateFX"},
        };
        // Both type and state must match exactly: Mole with "Destroy1" gives "MoleActivateFX",
        // while Mole with "Destroy2" finds no row and gives an empty name.
        for (const auto& row : Effects) {
            if (row.type == type && row.state == animationName) return row.effect;
        }
        return {};
    }
};

// Each replacement is filed under the engine's base type, so code that asks for the engine service
// receives the game's class without knowing it.
class KestruneZirur2ServicesContext final : public engine::ServicesContext {
    void ReplaceNestedServices() override {
        ReplaceService<engine::PrefabServices, KestrunePrefabService>();
        ReplaceService<engine::AbilityService, KestruneAbilityService>();
        ReplaceService<engine::LevelAbilityService, KestruneLevelAbilityService>();
        ReplaceService<engine::GoalService, KestruneGoalService>();
        ReplaceService<engine::PowerUpsService, KestrunePowerUpsService>();
        ReplaceService<engine::FXNamesService, KestruneFXNamesService>();
        ReplaceService<engine::IvyService, KestruneIvyService>();
    }
};

class KestruneZirur2SystemsContext final : public engine::GameBoardSystemsContext {
public:
    using GameBoardSystemsContext::GameBoardSystemsContext;

private:
    // The second names are those of the classes given to HV_BOARD_SYSTEM. They are plain strings
    // that the compiler does not check, so renaming a class means changing its string here as
    // well.
    void ReplaceSystems() override {
        ReplaceReactiveSystem("ColoredBallCollisionSystem", "KestruneColoredBallCollisionSystem");
        ReplaceReactiveSystem("ColoredCrateFinalizationSystem", "KestruneColoredCrateFinalizationSystem");
        ReplaceReactiveSystem("FireworksFinallizationSystem", "KestruneFireworkFinalizationSystem");
        ReplaceReactiveSystem("CageFinalizationSystem", "KestruneCageFinalizationSystem");
    }
};

}  // namespace

void KestruneZirur2StartBehaviour::SetAnimationPreferences(const IAnimationSettingsManager& settings) {
    // Services() is dereferenced at once, so the services context has to exist by now.
    const engine::ServicesContext& services = *Services();
    // A service that is not the game's has no use for the game's tuning.
    const auto levelAbility = settings.GetSettings<LevelAbilityAnimationPreferences>();
    // The cast gives null for any other implementation, and the settings are then simply dropped.
    if (auto* service = dynamic_cast<KestruneLevelAbilityService*>(&services.Get<engine::LevelAbilityService>()))
        service->SetAnimationPreferences(levelAbility);
    const auto goals = settings.GetSettings<GoalAnimationPreferences>();
    if (auto* service = dynamic_cast<KestruneGoalService*>(&services.Get<engine::GoalService>()))
        service->SetAnimationPreferences(goals);
    const auto powerUps = settings.GetSettings<PowerUpsAnimationPreferences>();
    engine::PowerUpsService& powerUpsService = services.Get<engine::PowerUpsService>();
    // Through a reference to a polymorphic class, typeid gives the object's real type, which makes
    // the static_cast below valid. The test is for the exact class; as that class is final, no
    // derived one can be missed.
    if (typeid(powerUpsService) == typeid(KestrunePowerUpsService))
        static_cast<KestrunePowerUpsService&>(powerUpsService).SetAnimationPreferences(powerUps);
}

void KestruneZirur2StartBehaviour::SetZirur2FinalizationView(engine::ViewHud& view) {
    // This too needs the services to have been created.
    Services()->Get<engine::Zirur2FinalizationServices>().SetView(view);
}

std::shared_ptr<engine::ServicesContext> KestruneZirur2StartBehaviour::CreateServicesContextInstance() {
    return std::make_shared<KestruneZirur2ServicesContext>();
}

std::unique_ptr<engine::GameBoardSystemsContext> KestruneZirur2StartBehaviour::CreateGameBoardSystemsContext(
    engine::Contexts& contexts, engine::ServicesContext& services) {
    // The constructor is inherited from the engine's context, so its arguments must keep matching
    // that one's.
    return std::make_unique<KestruneZirur2SystemsContext>(contexts, services);
}

}  // namespace hv::level

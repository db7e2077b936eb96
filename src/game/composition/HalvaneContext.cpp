/*
 * Composes the game's object graph by telling the context which class answers to which contract.
 * The constructor installs four top-level extensions; some of them link classes directly, and
 * others only install further extensions, which wait for the next pass. The big manager table
 * enters through one of those nested extensions, while smaller groups are written out in place.
 * Since the order of links follows from the passes, both the nesting and the order within each
 * list matter.
 */
#include "game/composition/HalvaneContext.hpp"

#include "backoffice/bridge/BackOfficeSdk.hpp"
#include "framework/actions/ActionManager.hpp"
#include "game/composition/BindingTable.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "game/flows/LevelTasks.hpp"
#include "game/flows/LoadingTasks.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/BuildConfiguration.hpp"
#include "game/states/StarChestActions.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/host/Zirur2StateManager.hpp"
#include "level/mascot/CharacterManager.hpp"
#include "rewards/window/RewardsChestActions.hpp"
#include "shell/assets/PrefabPathProviders.hpp"
#include "shell/mediation/GameStateObjects.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/AsyncSpriteManager.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"
#include "system/icons/IconService.hpp"
#include "system/loading/LoadPrefabHelpManager.hpp"
#include "system/services/ConfirmationWindowService.hpp"
#include "system/services/LoadingTipsService.hpp"
#include "system/services/SocialService.hpp"
#include "system/sound/UISoundManager.hpp"
#include "ui/transient/PopupMenuManager.hpp"
#include "ui/transient/TooltipManager.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowsManager.hpp"

// Extensions run in passes: those that an extension installs form the next pass. That fixes the order of all links.
namespace hv::game {
namespace {

// Installs row by row, so that the links of one object go in together and the rows keep their
// order.
void InstallRows(IContext& context, const std::vector<BindingRow>& rows) {
    for (const BindingRow& row : rows) context.InstallAll(row);
}

// Runs in the second pass, since `BaseExtension` installs it, and so its links follow those of
// `BaseManagerExtension`, which links its classes in the first pass.
class BaseSpritePathProviderExtension final : public IExtension {
    void Extend(IContext& context) override {
        InstallRows(context, {
                                 Bind<shell::ImageOverrideSpinnerManager>(),
                                 Bind<shell::AsyncSpriteManager, shell::ISpriteManager>(),
                                 Bind<BundleSpriteTextureProvider, IAsyncSpriteTextureProvider>(),
                             });
    }
};

/// The engine's own log goes to the console already; there is nothing to install.
class BaseLoggerExtension final : public IExtension {
    void Extend(IContext&) override {}
};

// Links nothing itself; it only passes two extensions on to the next pass.
class BaseExtension final : public IExtension {
    void Extend(IContext& context) override {
        context.Install({TypeOf<BaseLoggerExtension>(), TypeOf<BaseSpritePathProviderExtension>()});
    }
};

// The only top-level extension that links classes directly, so its rows come ahead of all other
// links made here, the manager table included. Wrapping it in a further extension would move it
// back a pass.
class BaseManagerExtension final : public IExtension {
    void Extend(IContext& context) override {
        InstallRows(context, {
                                 Bind<ui::WindowsManager, ui::IWindowsManager>(),

                                 Bind<ui::TooltipManager, ui::ITooltipManager>(),
                                 Bind<ui::PopupMenuManager, ui::IMenuManager>(),
                                 Bind<ExtendedActionManager, ActionManager>(),
                                 Bind<ui::UILinkStorageManager>(),

                                 Bind<system::UISoundManager>(),
                                 Bind<system::TimeManager>(),

                                 Bind<ui::BasePopUpBlurManager>(),
                             });
    }
};

class HalvaneServicesExtension final : public IExtension {
    void Extend(IContext& context) override {
        // `MapFlowTasks` has three contracts, but the class is not among them, so by the rule
        // stated at `Bind` they do not share one object. Data kept in a member through
        // `IMapFlowTasks` would not be seen through `IPopUpSequences`.
        InstallRows(context, {
                                 Bind<system::ConfirmationWindowService, system::IConfirmationWindowService>(),
                                 Bind<backoffice::BackOfficeSdk, backoffice::IBackOfficeSdk>(),

                                 Bind<system::SocialService, system::ISocialService>(),
                                 Bind<system::LoadingTipsService, system::ILoadingTipsService>(),
                                 Bind<system::IconService, IIconService>(),

                                 Bind<PreloadBuildConfigurationService, IPreloadBuildConfigurationService>(),
                                 // Not a manager of the table, but what flows of several features share.
                                 Bind<LoadingTasks, ILoadingTasks>(),
                                 Bind<MapFlowTasks, IMapFlowTasks, IPopUpSequences, map::IRewardFlightTasks>(),
                                 Bind<LevelTasks, level::ILevelTasks>(),
                                 Bind<SocialTasks, services::ISocialTasks>(),
                                 Bind<rewards::RewardsChestActions, rewards::IRewardsChestActions>(),
                                 Bind<GameActions, IGameActions>(),
                             });
    }
};

// Brings in the whole manager table at one point: after the services and before the characters.
// The table is built anew for this call and dropped after it.
class HalvaneManagerExtension final : public IExtension {
    void Extend(IContext& context) override { InstallRows(context, ManagerBindings()); }
};

// Stands behind the manager table in the second pass, so the character links follow those of all
// table rows.
class CharacterExtension final : public IExtension {
    void Extend(IContext& context) override {
        InstallRows(context, {
                                 Bind<level::CharacterManager, level::ICharacterManager>(),
                                 Bind<level::CharacterFieldManager, level::ICharacterFieldManager>(),
                                 Bind<level::CharacterAnimationConfiguration>(),
                             });
    }
};

class HalvaneExtension final : public IExtension {
    void Extend(IContext& context) override {
        // The order of this list is the order in the second pass: prefab paths, services, the
        // manager table, characters, then the HUD. Swapping two entries reorders all of their
        // links.
        context.Install({TypeOf<shell::PrefabPathExtenstion>(), TypeOf<HalvaneServicesExtension>(),
                         TypeOf<HalvaneManagerExtension>(), TypeOf<CharacterExtension>(),
                         TypeOf<shell::HUDExtension>()});
    }
};

class Zirur2ManagerExtension final : public IExtension {
    void Extend(IContext& context) override {
        // `Zirur2Manager` names itself among its contracts, so the class and `IZirur2Manager` lead
        // to the same object.
        InstallRows(context, {
                                 Bind<level::Zirur2StateManager>(),
                                 Bind<level::Zirur2Manager, level::Zirur2Manager, level::IZirur2Manager>(),
                             });
    }
};

// The extra level puts the links of `Zirur2ManagerExtension` in the second pass, behind the
// extensions that `HalvaneExtension` installs there. Linking the classes here directly would place
// them in the first pass, ahead of the manager table.
class Zirur2Extension final : public IExtension {
    void Extend(IContext& context) override { context.Install(TypeOf<Zirur2ManagerExtension>()); }
};

}  // namespace

HalvaneContext::HalvaneContext() {
    // These four form the first pass. What they install is taken in the same sequence for the
    // second: the logger and sprite extensions, then the five of `HalvaneExtension`, then
    // `Zirur2ManagerExtension`.
    Install({TypeOf<BaseExtension>(), TypeOf<BaseManagerExtension>(), TypeOf<HalvaneExtension>(),
             TypeOf<Zirur2Extension>()});
}

}  // namespace hv::game

/*
 * Supplies the third stretch of the manager table, which `ManagerBindings` appends after the map
 * and bank rows and before the loading and offer rows. The rows only pair classes with the
 * contracts they are asked for by; the context receives them later through `InstallRows`. Since
 * the table's order is also the order of initialisation, save loading and event collection, a new
 * row has to be placed by what must come before it and not by its subject.
 */
#include "game/composition/BindingRows.hpp"

#include "economy/CoinsShopManager.hpp"
#include "economy/ExtraMovesManager.hpp"
#include "economy/InventoryManager.hpp"
#include "events/goldenticket/TopScoresDAO.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "events/hillclimb/HillClimbStateFlow.hpp"
#include "game/flows/FlowManagers.hpp"
#include "game/flows/InitialFlowManager.hpp"
#include "level/board/AnimationSettingsManager.hpp"
#include "level/host/LastLevelResultManager.hpp"
#include "level/host/SelectedPointManager.hpp"
#include "map/flow/InfoPointsManager.hpp"
#include "persistence/abtest/ABTestManager.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "persistence/save/RuntimeSaveManager.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "rewards/chests/StarChestManager.hpp"
#include "rewards/postcards/PostcardManager.hpp"
#include "rewards/wheel/WheelOfFortuneManager.hpp"
#include "services/PlayerManager.hpp"
#include "services/social/SocialManager.hpp"
#include "system/CamerasManager.hpp"
#include "system/GameManager.hpp"
#include "system/settings/SettingsManager.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/input/InputService.hpp"

namespace hv::game {

/// The rows after the map's and the events': settings, the lessons, the golden ticket, the inventory, the saves and
/// the flows of the states.
std::vector<BindingRow> FlowBindings() {
    // `KestruneTopScoresManager` has three names: itself, its own interface and the general
    // `ITopScoresManager`. Because the class is among them, one object answers to all three, so
    // scores held in it are the same whichever name a caller uses. `TopScoresDAO` stands directly
    // before it and therefore comes earlier in each ordered walk over the managers. `InputService`
    // has no contract and can be asked for only by its class. The other rows give one interface
    // each, so callers depend on that interface and the class can be exchanged here.
    return {
        Bind<system::SettingsManager, ISettings>(),
        Bind<rewards::WheelOfFortuneManager, rewards::IWheelOfFortuneManager>(),
        Bind<tutorials::MapTutorialManager, tutorials::IMapTutorialManager>(),
        Bind<tutorials::GameTutorialManager, tutorials::IGameTutorialManager>(),
        Bind<level::LastLevelResultManager, level::ILastLevelResultManager>(),
        Bind<persistence::ABTestManager, persistence::IABTestManager>(),
        Bind<rewards::StarChestManager, rewards::IStarChestManager>(),
        Bind<events::TopScoresDAO, events::ITopScoresDAO>(),
        Bind<events::KestruneTopScoresManager, events::KestruneTopScoresManager, events::IKestruneTopScoresManager,
             events::ITopScoresManager>(),
        Bind<services::SocialManager, services::ISocialManager>(),
        Bind<system::GameManager, IGameManager>(),
        Bind<economy::InventoryManager, economy::IInventoryManager>(),
        Bind<persistence::IdentityManager, persistence::IIdentityManager>(),
        Bind<economy::ExtraMovesManager, economy::IExtraMovesManager>(),
        Bind<MainStateFlowManager, IMainStateFlowManager>(),
        Bind<GameStateFlowManager, IGameStateFlowManager>(),
        Bind<events::HillClimbStateFlowManager, events::IHillClimbStateFlowManager>(),
        Bind<economy::CoinsShopManager, economy::ICoinsShopManager>(),
        Bind<persistence::RuntimeSaveManager, persistence::IRuntimeSaveManager>(),
        Bind<persistence::Outbox, persistence::IOutbox>(),
        Bind<system::CamerasManager, ICamerasManager>(),
        Bind<services::PlayerManager, services::IPlayerManager>(),
        Bind<InitialFlowManager, IInitialFlowManager>(),
        Bind<level::AnimationSettingsManager, level::IAnimationSettingsManager>(),
        Bind<map::InfoPointsManager, map::IInfoPointsManager>(),
        Bind<level::SelectedPointManager, level::ISelectedPointManager>(),
        Bind<rewards::PostcardManager, rewards::IPostcardManager>(),
        Bind<ui::InputService>(),
    };
}

}  // namespace hv::game

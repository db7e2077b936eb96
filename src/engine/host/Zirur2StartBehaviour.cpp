/*
 * Runs one attempt at a level as a scene component. CreateZirur2Context must come first, since
 * InitializeZirur2Context uses the contexts, services and helper components it makes; Update then
 * drives the systems. Destruction and application quit share one Dispose, which may run twice
 * because it empties the pointers it has dealt with.
 */
#include "engine/host/Zirur2StartBehaviour.hpp"

#include "engine/base/ServicesContext.hpp"
#include "engine/base/TimerService.hpp"
#include "engine/base/Zirur2AnalyticsEvents.hpp"
#include "engine/host/ApplicationBehaviourService.hpp"
#include "engine/host/GameBoardSystemsContext.hpp"
#include "engine/host/HostBehaviours.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/host/Zirur2LoggerExtension.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

void Zirur2StartBehaviour::Awake() { Zirur2LoggerExtension::Init(); }

void Zirur2StartBehaviour::CreateZirur2Context() {
    _contexts = &Contexts::SharedInstance();
    _services = CreateServicesContextInstance();
    _services->CreateServices();
    _tickBehaviour = Object().AddComponent<VantorTickBehaviour>();
    _applicationBehaviour = Object().AddComponent<VantorApplicationBehaviour>();
}

void Zirur2StartBehaviour::InitializeZirur2Context() {
    _services->InitializeServices(*_contexts);
    _tickBehaviour->Initialize(_services->Get<TimerService>());
    _applicationBehaviour->Initialize(_services->Get<ApplicationBehaviourService>());
    // The relays to the game and to analytics are made before the systems are initialised, so
    // events raised during that initialisation already reach their listeners.
    Zirur2Events::Instance().Init(_services);
    Zirur2AnalyticsEvents& analytics = Zirur2AnalyticsEvents::Instance();
    analytics.Relay(_services->Get<LevelAbilityService>().LevelAbilityStart,
                    &Zirur2AnalyticsEvents::OnLevelAbilityStart);
    analytics.Relay(_services->Get<LevelControllerService>().OnUpdateLevelGoals,
                    &Zirur2AnalyticsEvents::OnGoalsesChanged);
    analytics.Relay(Zirur2Events::Instance().OnZirur2Loaded, &Zirur2AnalyticsEvents::OnLevelStart);

    CreateSystems();
    _systems->Initialize();
    // Taps are let in last, once the systems that answer them exist.
    LevelControllerService::Instance().IsActiveZirur2(true);
    Zirur2Events::Instance().IsPopupOpen = false;
}

void Zirur2StartBehaviour::Update() {
    // The local copy keeps the systems alive to the end of this call, even if something in the
    // frame tears the host down and empties _systems.
    if (const auto systems = _systems) systems->Update();
}

void Zirur2StartBehaviour::OnDestroy() {
    // Tear-down comes first, so listeners to the dispose event find the host's services and
    // systems already gone.
    Dispose();
    Zirur2Events::Instance().SendDisposeEvent();
}

void Zirur2StartBehaviour::OnApplicationQuit() {
    // The scene's end frees its objects oldest first, and the sounds' object, made with the first level, would go
    // before the board that still plays on it.
    if (_applicationBehaviour) _applicationBehaviour->OnApplicationQuit();
    Dispose();
}

// Derived hosts can override this and the next method to supply their own services or board
// systems.
std::shared_ptr<ServicesContext> Zirur2StartBehaviour::CreateServicesContextInstance() {
    return std::make_shared<ServicesContext>();
}

std::unique_ptr<GameBoardSystemsContext> Zirur2StartBehaviour::CreateGameBoardSystemsContext(
    Contexts& contexts, ServicesContext& services) {
    return std::make_unique<GameBoardSystemsContext>(contexts, services);
}

void Zirur2StartBehaviour::CreateSystems() {
    auto board = CreateGameBoardSystemsContext(*_contexts, *_services);
    board->Build();
    _systems = std::make_shared<ecs::Feature>();
    // Added before the board, so a frame's input is handled before the board's rules act on it.
    _systems->Add(std::make_unique<InputSystemsContexts>(*_contexts, *_services));
    _systems->Add(std::move(board));
}

void Zirur2StartBehaviour::Dispose() {
    // False on a second run and for a host that never made services, so neither touches the shared
    // event objects.
    if (_services) {
        Zirur2Events::Instance().Dispose();
        Zirur2AnalyticsEvents::Instance().Dispose();
    }
    // The systems stay in memory until the services are gone, because entities point at those that listen to them.
    const auto systems = std::exchange(_systems, nullptr);
    if (systems) {
        systems->Deactivate();
        systems->Cleanup();
    }
    // Emptying the member before the clean-up makes Services() return null to code that runs
    // during it.
    if (const auto services = std::exchange(_services, nullptr)) {
        if (_applicationBehaviour) _applicationBehaviour->Dispose();
        if (_tickBehaviour) _tickBehaviour->Dispose();
        services->Cleanup();
        services->Dispose();
    }
    // The contexts are shared between hosts, so they are reset for the next one, and last, because
    // the steps above may still use their entities.
    if (_contexts) _contexts->Reset();
}

}  // namespace hv::engine

/*
 * Builds the board's services from a fixed table of names, maps them for injection, and takes them
 * through linking, initialisation, cleanup and disposal in table order. CreateServices must run
 * first, because the later steps walk the list it fills. Each service is kept as a row under its
 * own type and again under every interface registered for it; lookup by type searches both lists.
 */
#include "engine/base/ServicesContext.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/BaseService.hpp"
#include "framework/injection/Injector.hpp"

namespace hv::engine {
namespace {

/// A service may rely on those above it having been initialised. GameBoardInitializeService builds the board.
constexpr std::string_view ServiceTable[] = {
    "OverlayService",
    "CameraService",
    "PrefabServices",
    "SpriteServices",
    "ItemViewsService",
    "ParticleViewsService",
    "ItemEntityService",
    "MatchService",
    "FillBoardService",
    "GameBoardConfigService",
    "TimerService",
    "TaskService",
    "FindMergeCombination",
    "ApplicationBehaviourService",
    "LevelControllerService",
    "LevelConfigService",
    "ChocolateService",
    "BubbleService",
    "AbilityService",
    "CubePossibleMatchesService",
    "FieldBackgroundService",
    "RandomService",
    "GameBoardEventsServices",
    "LevelAbilityService",
    "GameBoardService",
    "TutorialServices",
    "StartPowerUpsService",
    "Zirur2FinalizationServices",
    "GoalService",
    "OldGradationService",
    "MergePowerUp",
    "TeleportService",
    "DropDownService",
    "EmptyCellService",
    "WallService",
    "UfoService",
    "PrefabViewsService",
    "SoundService",
    "LevelContinuousActivatedPowerUpsService",
    "PowerUpFXService",
    "PowerUpsService",
    "DropElementDestroyService",
    "ColorsChancesConditionsService",
    "PowerUpTypeService",
    "FXNamesService",
    "GameBoardInitializeService",
    "ParticleAnimatorService",
    "FlyService",
    "CageService",
    "ClayService",
    "IvyService",
    "LogService",
};

}  // namespace

ServicesContext::ServicesContext() : _injector(std::make_unique<Injector>()) {}

ServicesContext::~ServicesContext() {
    for (const auto& service : _services) {
        // Done in the destructor's body, while the injector and the lists still exist for a
        // service to reach through this context.
        if (service) service->Detach(*this);
    }
}

std::span<const std::string_view> ServicesContext::Table() { return ServiceTable; }

void ServicesContext::CreateServices() {
    for (const std::string_view name : ServiceTable) {
        // The lookup goes by text, so a table entry must equal the name a service enrolled under.
        // A mismatch throws before anything is mapped.
        const auto create = BoardRegistry::FindService(name);
        if (!create) throw std::logic_error(fmt::format("No service {} has enrolled", name));
        _rows.push_back(create());
    }
    // Rows must be exchanged between creation and mapping, because the loop below copies what they
    // hold at this moment into the injector, the service list and the interfaces.
    ReplaceNestedServices();

    // A replacement stands in the row of what it replaces, so it is handed out as the same interfaces.
    for (const AnyObject& row : _rows) {
        _injector->MapProvider(row.Type(), std::make_shared<ValueProvider>(row));
        _services.emplace_back(row.As<BaseService>());
        for (const auto& [type, upcast] : BoardRegistry::InterfacesOf(row.Type())) {
            const AnyObject& seen = _interfaces.emplace_back(row.SeenAs(type, upcast));
            _injector->MapProvider(type, std::make_shared<ValueProvider>(seen));
        }
    }
}

void ServicesContext::InitializeServices(Contexts& contexts) {
    // Building the board calls services of later rows, so all of them get their links first.
    for (const auto& service : _services) service->Attach(contexts, *this);
    // Runs in table order, so moving a row in the table changes which services are already
    // initialised when another one starts.
    for (const auto& service : _services) service->SafeInitialize();
}

void ServicesContext::Cleanup() {
    for (const auto& service : _services) service->Cleanup();
}

void ServicesContext::Dispose() {
    for (const auto& service : _services) service->Dispose();
}

void ServicesContext::Inject(Injectable& target) const { _injector->Inject(target); }

// Matches the exact type only. A service's own type is looked for before the interfaces, and the
// first match wins.
void* ServicesContext::Find(TypeId type) const {
    for (const auto* rows : {&_rows, &_interfaces}) {
        for (const AnyObject& row : *rows) {
            if (row.Type() == type) return row.Pointer();
        }
    }
    return nullptr;
}

void* ServicesContext::Require(TypeId type) const {
    void* service = Find(type);
    if (!service) throw std::logic_error(fmt::format("{} is not a service of the board", type.Name()));
    return service;
}

// Changes the row alone, so it takes full effect only before CreateServices has mapped the rows.
// Throws std::logic_error when the type is unknown.
void ServicesContext::Replace(const AnyObject& service) {
    Require(service.Type());
    for (AnyObject& row : _rows) {
        // Overwriting in place keeps the table order, and with it the order of initialisation.
        if (row.Type() == service.Type()) row = service;
    }
}

}  // namespace hv::engine

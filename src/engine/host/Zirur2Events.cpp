/*
 * Stands between the game and the board: calls from the game go on to the level's services, and
 * events of those services are raised again on lists that last as long as this one object. Init
 * takes a level's services and makes the relays; Dispose ends the relays but keeps the services,
 * so later queries still read the last level. A call through Service throws before the first Init,
 * unless its caller tests _services first and gives a fixed answer. Level config, level controller
 * and the choice of start power-ups are reached through their own instances instead.
 */
#include "engine/host/Zirur2Events.hpp"

#include "engine/base/ServicesContext.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/powerups/StartPowerUpsService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/TutorialServices.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/PrefabServices.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewHud.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<Zirur2Events> instance;

LevelControllerService& Controller() { return LevelControllerService::Instance(); }

// Runs during static initialisation, before any level exists. The lambdas fetch the instance only
// when they are called, so enrolling does not create it. The second enrolment happens only if the
// first returns true.
[[maybe_unused]] const bool enrolled =
    BoardSignals::EnrolDoor([]() -> BoardSignals& { return Zirur2Events::Instance(); }) &&
    ViewHud::EnrolTaker([](ViewHud& hud) { Zirur2Events::Instance().SetHudView(hud); });

}  // namespace

Zirur2Events& Zirur2Events::Instance() { return *instance; }

// Tests only whether Init has ever stored services, not whether a level is running. Dispose leaves
// the pointer set, so after a level this returns the services of that last level.
template <class T>
T& Zirur2Events::Service() const {
    if (!_services) throw std::logic_error("No level has been started");
    return _services->Get<T>();
}

// Passes an event straight on to another list. The lambda holds a reference to the target, so the
// target must outlive the subscription; the members of this object do, because _relays belongs to
// the same object.
template <class... From, class... To>
void Zirur2Events::Relay(OneListener<From...>& from, OneListener<To...>& to) {
    from.Add(&_relays, [&to](From... values) { to.Invoke(values...); });
}

// Passes an event on through a raising method. Raiser is deduced because a method inherited from
// BoardSignals has the base class in its pointer type, even when written as &Zirur2Events::Name.
// From and Args are deduced apart, so the parameter types need only convert, not match exactly.
template <class... From, class Raiser, class... Args>
void Zirur2Events::Relay(OneListener<From...>& from, void (Raiser::*raise)(Args...)) {
    from.Add(&_relays, [this, raise](From... values) { (this->*raise)(values...); });
}

// Must be paired with Dispose: a second Init without it would add the relays again beside the old
// ones, and each service event would then reach the game twice.
void Zirur2Events::Init(std::shared_ptr<ServicesContext> services) {
    // Stored first, because the Service calls below throw while the pointer is null. The shared
    // ownership also keeps the context in memory after its host has let go of it, until the next
    // Init replaces it.
    _services = std::move(services);

    LevelControllerService& controller = Controller();
    Relay(controller.OnFinishLevel, &Zirur2Events::FinishLevel);
    Relay(controller.OnEndedMoves, &Zirur2Events::EndedMoves);
    Relay(controller.OnEditCountMoves, &Zirur2Events::EditCountMoves);
    Relay(controller.OnAddScoreForElement, &Zirur2Events::OnAddStarsForElement);
    Relay(controller.OnUpdateLevelGoals, &Zirur2Events::UpdateLevelGoals);
    Relay(controller.OnUpdateCountStars, &Zirur2Events::UpdateCountStars);
    Relay(controller.OnPossibleMovesEnded, &Zirur2Events::OnPossibleMovesEnded);
    Relay(Service<TutorialServices>().OnClikPosition, &Zirur2Events::ClickItemByPosition);

    auto& levelAbility = Service<LevelAbilityService>();
    Relay(levelAbility.LevelAbilityProgressChange, &Zirur2Events::OnLevelAbilityProgressChange);
    Relay(levelAbility.LevelAbilityCreated, &Zirur2Events::OnlevelAbilityCreated);

    auto& boosters = Service<AbilityService>();
    Relay(boosters.StartAbility, &Zirur2Events::StartAbility);
    Relay(boosters.CompleteAbility, &Zirur2Events::CompleteAbility);
    Relay(boosters.OnAbilityUnSelected, &Zirur2Events::UnSelectAbility);

    Relay(controller.OnCompleteGoal, &Zirur2Events::CallAllGoalsComplete);
    Relay(controller.OnCompleteInstantGoal, &Zirur2Events::CallAllInstantGoalsComplete);

    auto& startPowerUps = Service<StartPowerUpsService>();
    Relay(startPowerUps.OnPowerUpsShowed, &Zirur2Events::PowerUpShowed);
    // From here on the target is a list, not a method, which picks the other Relay overload: these
    // events need no raising method of their own.
    Relay(levelAbility.LevelAbilityStart, OnLevelAbilityStart);
    Relay(Service<PowerUpFXService>().OnFieldShake, OnFieldShake);
    Relay(startPowerUps.OnPowerUpAdded, OnStartPowerUpAdded);
    Relay(startPowerUps.OnRemainingStartPowerUps, OnRemainingStartPowerUps);
}

// Cuts the services off from the game's listeners and resets what the next level must not inherit.
// The listeners that the game added to the public lists stay, and so does _services.
void Zirur2Events::Dispose() {
    _relays.Renew();
    SetGeneratedPowerUps(0);
    IsInputBlock = false;
    // Silently: the reshuffle still listens, and on a dead board it would lose the next attempt for the player.
    if (_services) Service<GameBoardService>().SetIsShuffleEnabledSilently(true);
}

// Choosing a level

bool Zirur2Events::SetConfig(std::shared_ptr<LevelConfig> config, bool withEvent) {
    return LevelConfigService().SetConfig(std::move(config), withEvent);
}

bool Zirur2Events::SetLevel(const std::string& json, bool needConvert, bool withEvent) {
    return LevelConfigService().Load(json, needConvert, withEvent);
}

void Zirur2Events::SetLevelConfigDirectoryPath(const std::string& path, DirectoryLoad directory) {
    LevelConfigService().SetLevelConfigDirectoryPath("Json", DirectoryLoad::StreamingAssets);
}

// Inside the class the plain name LevelConfigService means this method, so the type needs the
// engine:: prefix here and in the two methods below.
engine::LevelConfigService& Zirur2Events::LevelConfigService() const { return engine::LevelConfigService::Instance(); }

int Zirur2Events::ConfigIndex() const { return engine::LevelConfigService::ConfigIndex(); }

void Zirur2Events::SetConfigIndex(int index) { engine::LevelConfigService::SetConfigIndex(index); }

// Returns a copy, so changing the result does not change the loaded level.
std::vector<ColorCondition> Zirur2Events::AvailableColorConditions() const {
    return LevelConfigService().LevelOptions().ColorConditions;
}

// Goes to the service's own instance rather than through Service, which lets the game choose
// power-ups before Init.
void Zirur2Events::SetStartPowerUps(std::vector<PowerUp> ids) {
    StartPowerUpsService::Instance().SetStartPowerUps(std::move(ids));
}

void Zirur2Events::ClearPrefabsCache() {
    if (_services) Service<PrefabServices>().ClearCache();
}

// Moves, goals and score

int Zirur2Events::MaxCountMove() const { return Controller().MaxCountMove(); }

int Zirur2Events::CountMove() const { return Controller().CountMove(); }

int Zirur2Events::CountStars() const { return Controller().CountStars(); }

const LevelGoalInfos& Zirur2Events::LevelGoal() const { return Controller().LevelGoal(); }

// The guard covers only the time before the first Init; after a level this still asks that level's
// finalization service.
int Zirur2Events::FinalCountStars() const {
    return _services ? Service<Zirur2FinalizationServices>().GetFinalScore() : 0;
}

bool Zirur2Events::IsGoalComplete(const LevelGoalInfo& goalInfo) const { return Controller().IsGoalComplete(goalInfo); }

bool Zirur2Events::IsAllInstantGoalComplete() const { return _services && Controller().IsAllInstantGoalComplete(); }

// Listeners receive the total read back from the controller, not the number added: if AddMove(5)
// brings the count to 8, they get 8.
void Zirur2Events::AddMove(int count) {
    Controller().AddMove(count);
    OnEditCountMoves.Invoke(CountMove());
}

void Zirur2Events::CompleteLevel() { Controller().CompleteLevel(); }

OneListener<>& Zirur2Events::OnRetryGame() { return Controller().OnRetryGame; }

// The course of the level

void Zirur2Events::SetHudView(ViewHud& viewHud) { Service<Zirur2FinalizationServices>().SetView(viewHud); }

void Zirur2Events::IsActiveZirur2(bool value) { Controller().IsActiveZirur2(value); }

void Zirur2Events::ShowStartPowerUps() { Service<StartPowerUpsService>().TryPlacePowerUps(); }

void Zirur2Events::SetRetryState() { Service<GameBoardEventsServices>().IsRetry = true; }

void Zirur2Events::ManualFinalization() { Service<Zirur2FinalizationServices>().ManualFinalization(); }

void Zirur2Events::ForceDestroy() { Service<Zirur2FinalizationServices>().ForceDestroy(); }

bool Zirur2Events::IsReshuffleEnabled() const { return Service<GameBoardService>().IsShuffleEnabled(); }

// Unlike the silent setter in Dispose, this one lets the reshuffle hear of the change.
void Zirur2Events::SetIsReshuffleEnabled(bool enabled) { Service<GameBoardService>().SetIsShuffleEnabled(enabled); }

bool Zirur2Events::IsSoundsMuted() const { return !_services || Service<SoundService>().IsSoundMuted(); }

// A value set before the first Init is dropped, not remembered, so the game has to set it again
// once the level has its services.
void Zirur2Events::SetIsSoundsMuted(bool muted) {
    if (_services) Service<SoundService>().SetIsSoundMuted(muted);
}

// What the board is busy with

bool Zirur2Events::IsMovingItems() const { return _services && Service<GameBoardEventsServices>().IsMovingItems(); }

// In this group the test of _services comes first, and && stops there when it is null, so Service
// cannot throw. Callers may therefore poll these before any level.
bool Zirur2Events::IsMovingGoal() const { return _services && Service<GoalService>().HasFlyingObjects(); }

bool Zirur2Events::IsPowerUpActive() const { return _services && Service<GameBoardEventsServices>().IsPlayPowerUp(); }

bool Zirur2Events::IsAbilityActive() const { return _services && Service<AbilityService>().IsActive(); }

bool Zirur2Events::IsAbilitySelect() const { return _services && Service<AbilityService>().IsSelected(); }

bool Zirur2Events::IsLevelAbilityFly() const { return _services && Service<LevelAbilityService>().IsLevelAbilityFly(); }

bool Zirur2Events::IsPlayLevelAbility() const {
    return _services && Service<GameBoardEventsServices>().IsLevelAbilityActive();
}

// Boosters and the level ability

void Zirur2Events::SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale) {
    // Raised before the service takes the selection, so a listener that asks the service during
    // this event sees the state from before the call.
    OnAbilitySelected.Invoke();
    Service<AbilityService>().SelectAbility(view, startPosition, startScale);
}

// For example, (2.9, 3.2) asks about cell (2, 3), and (-0.5, 0) about cell (0, 0), so a position
// just outside the edge still counts as the edge cell.
bool Zirur2Events::IsItemValidForAbility(Vec2 position) const {
    return Service<AbilityService>().IsItemValidForAbility(Vec2i(position));
}

// Has no guard, so unlike IsAbilitySelect it throws before the first Init.
bool Zirur2Events::IsSevectAbilityValid() const { return Service<AbilityService>().IsSelectAbilityValid(); }

void Zirur2Events::SetLevelAbilityComponent(const LevelAbilityComponent& component) {
    if (_services) Service<LevelAbilityService>().SetLevelAbilityComponent(component);
}

float Zirur2Events::LevelAbilityProgress() const {
    return _services ? Service<LevelAbilityService>().LevelAbilityProgress() : 0;
}

// Tutorials

void Zirur2Events::SetActiveTutorial(bool isActive) { Service<TutorialServices>().SetActiveTutorial(isActive); }

void Zirur2Events::SetPositionForClick(std::vector<Vec2i> cells) {
    Service<TutorialServices>().SetPositionForClick(std::move(cells));
}

bool Zirur2Events::IsActiveTutorial() const { return _services && Service<TutorialServices>().IsActiveTutorial(); }

std::vector<Vec2i> Zirur2Events::TutorialCells() const {
    return _services ? Service<TutorialServices>().AcceptedCells() : std::vector<Vec2i>();
}

Vec2 Zirur2Events::GetLocalPositionByMatrix(int x, int y) const {
    return Service<TutorialServices>().GetLocalPositionByMatrix(x, y);
}

std::vector<Vec2i> Zirur2Events::GetAllElementsPositionsOfType(ElementTypes type) const {
    return Service<TutorialServices>().GetAllMatrixPositionByType(type);
}

std::vector<Vec2i> Zirur2Events::GetAllMatrixPositionPowerUpByType(PowerUp powerUp) const {
    return Service<TutorialServices>().GetAllMatrixPositionPowerUpByType(powerUp);
}

SceneObject* Zirur2Events::GetElementObjectByMatrixPos(int x, int y) const {
    return Service<TutorialServices>().GetGameObjectElementByMatrixPos(x, y);
}

// A missing view is an error here, whereas GetElementObjectByMatrixPos answers it with null.
Vec3 Zirur2Events::GetElementViewPosition(GameEntity* item) const {
    const BaseItemView* view = Service<ItemViewsService>().Pool().Get(item);
    if (!view) throw std::invalid_argument("The element has no view");
    return view->Position();
}

}  // namespace hv::engine

/*
 * Shows rewards the player already owns flying to their place on the map's HUD: coins, boosters
 * and golden tickets. Each task notes in its constructor how much to show, builds one parallel
 * group with a queue per flying item, pushes it to _tasks and calls RunTask. The amounts on
 * display trail the real inventory during the flight, and TaskCompletedCallback brings them level
 * and releases the objects. The last task chains the coins and boosters whenever the shown and the
 * real amounts differ.
 */
#include "map/animations/AchieveItemsTasks.hpp"

#include <fmt/format.h>

#include <cmath>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/ItemSprites.hpp"
#include "contracts/events/ITopScoresManager.hpp"
#include "contracts/game/ICamerasManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "framework/util/Helper.hpp"
#include "map/hud/ResourcePanels.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"
#include "platform/tween/Tweens.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {
namespace {

using economy::GeneralItemId;

// Each name serves both to preload a prefab and to generate its items, so the two uses cannot
// drift apart.
constexpr char CoinTemplate[] = "COIN";
constexpr char CoinIndicatorTemplate[] = "COININDICATOR";
constexpr char BoosterTemplate[] = "BOOSTER";
constexpr char BoosterIndicatorTemplate[] = "BOOSTERINDICATOR";
constexpr char TicketTemplate[] = "TICKET";
/// A win earns tens of tickets; so many fly that the flight stays short.
constexpr int MostFlyingTickets = 10;
constexpr float LabelFade = 0.1f;
constexpr Vec3 TicketPunch{0.3f};
constexpr float TicketPunchDuration = 0.1f;

// The ranges are symmetric: 30 for x gives an offset from -30 to 30.
Vec2 Spread(RandomStream& random, float x, float y) { return {random.Range(-x, x), random.Range(-y, y)}; }

// Drops the depth, since the flights are worked out in two dimensions.
Vec2 PositionOf(const Component& component) {
    const Vec3 position = component.Object().Position();
    return {position.x, position.y};
}

/// Adds an action to the innermost open node of a sequence.
template <class F>
void Act(TaskSequenceBuilder& builder, Task* owner, F action) {
    builder.Add(std::make_shared<ActionTask>(TaskAction(owner, std::move(action))));
}

/// Where item `i` of `n` waits in the row in the middle of the screen, and at what size.
AnimatedObjectState RowMiddle(const RowFlightPreferences& preferences, int i, int n) {
    // The share runs from 0 up to but not including 1: for four items it is 0, 0.25, 0.5 and 0.75.
    // It picks each item's height on the curve. `n` must not be zero, which holds because the
    // callers work inside a loop over `n` items.
    const float share = static_cast<float>(i) / static_cast<float>(n);
    return {ScreenAnimationUtils::CalculateScreenContainerPosition(i, n, preferences.boostersContaienerSize) +
                preferences.boostersMiddleOffset + Vec2(0, preferences.boostersVerticalPositionCurve.Evaluate(share)),
            Vec2(preferences.boostersMiddleSize)};
}

/// An item rises from `start` to its place in the row.
void AddRiseToRow(TaskSequenceBuilder& builder, const RowFlightPreferences& preferences, const Handle<SpriteView>& view,
                  const AnimatedObjectState& start, const AnimatedObjectState& middle) {
    // An empty view becomes an empty object handle, as there is no component to take the object
    // from.
    const Handle<SceneObject> object = view ? Handle<SceneObject>(&view->Object()) : Handle<SceneObject>();
    builder.Add(std::make_shared<AnimateObjectTask>(object, start, middle, preferences.moveToMiddleDuration,
                                                    preferences.moveToMiddlePositionCurve,
                                                    preferences.moveToMiddleScaleCurve));
}

/// Item `i` waits its turn in the row and flies from there to `end`.
void AddFlightFromRow(TaskSequenceBuilder& builder, Task* owner, const RowFlightPreferences& preferences, int i,
                      const Handle<SpriteView>& view, const AnimatedObjectState& middle,
                      const AnimatedObjectState& end) {
    const Handle<SceneObject> object = view ? Handle<SceneObject>(&view->Object()) : Handle<SceneObject>();
    // This wait comes on top of the staggered start each item already had. Item 3 leaves the row
    // three target delays after its own rise is over, so the items land one after another even if
    // they rose almost together.
    builder.Add(std::make_shared<TimerAsyncTaskBase>(static_cast<float>(i) * preferences.moveToTargetDelay));
    Act(builder, owner, [view] {
        if (view) view->SetIsBackEnabled(false);
    });
    builder.Add(std::make_shared<AnimateObjectTask>(object, middle, end, preferences.moveToTargetDuration,
                                                    preferences.moveToTargetPositionCurve,
                                                    preferences.moveToTargetScaleCurve));
}

}  // namespace

// Gives an empty name for coins, tickets and items without a shop sprite; otherwise the shop
// sprite's name under the "Scriptable/" folder.
std::string BoosterFlightSprite(GeneralItemId item) {
    // Coins and tickets have flights of their own.
    if (item == GeneralItemId::Coin || item == GeneralItemId::Ticket) return {};
    const std::string_view shop = economy::SpritesOf(item).shop;
    return shop.empty() ? std::string() : "Scriptable/" + std::string(shop);
}

// ---- Coins ----

AnimateAchieveGoldTask::AnimateAchieveGoldTask(IInjector& injector) : AnimateAchieveRewardTaskBase(injector) {
    _injector.Inject(*this);
    _preferences = Preferences<CoinsAchievePreferences>();
    _coinsPanelView = _uiLinkStorageManager->GetComponent<CoinsPanelView>(ui::UILinkKey::BaseHudTopPanel_Coins);
    // The amount is fixed when the task is made, not when it runs: with 500 coins owned and 375
    // shown it is 125.
    _coinsToAdd = _inventoryManager->Coins() - _inventoryManager->VisibleCoins();
}

Vec2 AnimateAchieveGoldTask::ToWorld(Vec2 screenPoint) const {
    const auto camera = _camerasManager->UICamera();
    // Without a camera the point is returned unconverted, so the flight can still be built.
    if (!camera) return screenPoint;
    const Vec3 world = camera->ScreenToWorldPoint(Vec3(screenPoint, 0));
    return {world.x, world.y};
}

Vec2 AnimateAchieveGoldTask::Scatter(Vec3 spread) { return Spread(_random, spread.x, spread.y); }

void AnimateAchieveGoldTask::Execute() {
    AnimateAchieveRewardTaskBase::Execute();
    const TaskPtr preload = TaskSequenceBuilder()
                                .BeginParallel()
                                .Add(std::make_shared<shell::PreloadPrefabTask>(*_prefabManager, CoinIndicatorTemplate))
                                .Add(std::make_shared<shell::PreloadPrefabTask>(*_prefabManager, CoinTemplate))
                                .EndParallel()
                                .Build();
    // Building waits for both prefabs, because Build generates its items at once and needs them
    // loaded. The listener is attached before the preload starts, so a preload that ends
    // immediately is noticed too.
    preload->Complete.Add(this, [this] { Build(); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(preload);
}

void AnimateAchieveGoldTask::Build() {
    // Without the panel there is nowhere to land: the amount is shown as it is.
    if (!_coinsPanelView) {
        RunTask();
        return;
    }
    _coins = GenerateRewardItems(CoinTemplate, _preferences.totalCoinsCount);
    const Vec2 footer = ScreenAnimationUtils::CalculateScreenFooterPoint();
    const Vec2 base = MapConsts::ScreenContainerScale;
    const Vec3 target = _coinsPanelView->CoinPosition();
    const Vec3 targetScale = _coinsPanelView->CoinScale();
    // Counts back from what is owned now, so the display ends on the present total even if coins
    // came in after the constructor ran. The inventory and the panel are both set to this start
    // before the first coin lands.
    _shownCoins = _inventoryManager->Coins() - _coinsToAdd;
    _inventoryManager->ForceSetVisualCoins(_shownCoins);
    _coinsPanelView->SetCoinsText(std::to_string(_shownCoins));

    TaskSequenceBuilder builder;
    builder.BeginParallel();
    if (_preferences.isShowIndicator) {
        const auto labels = GenerateRewardItems(CoinIndicatorTemplate, 1);
        if (!labels.empty()) {
            _indicator = labels.front();
            auto* text = _indicator->GetComponentInChildren<WorldText>(Inactive::Include);
            if (text) text->SetText(fmt::format("+{}", _coinsToAdd));
            // The offset is added in screen units, before the conversion to world units. The label
            // grows from nothing to half the container's scale as it moves.
            const AnimatedObjectState from{ToWorld(footer + _preferences.initialIndicatorPositionOffset), Vec2(0)};
            const AnimatedObjectState to{ToWorld(footer + _preferences.finalIndicatorPositionOffset), base / 2.f};
            // Placed by hand because the fade comes first in the queue; the move, which would
            // place it otherwise, starts only after that.
            _indicator->SetPosition(Vec3(from.Position, 0));
            const Handle<SceneObject> label = _indicator;
            builder.BeginQueued()
                .Add(std::make_shared<AnimateTextFadeTask>(text, 0, 1, LabelFade))
                .Add(std::make_shared<AnimateObjectTask>(label, from, to, _preferences.indicatorAnimationDuration,
                                                         _preferences.indicatorAnimationPositionCurve,
                                                         _preferences.indicatorAnimationScaleCurve))
                .Add(std::make_shared<AnimateTextFadeTask>(text, 1, 0, LabelFade));
            // The label is released as soon as its queue ends, while coins may still be flying.
            // Clearing the handle keeps TaskCompletedCallback from releasing it a second time.
            Act(builder, this, [this] {
                std::vector<Handle<SceneObject>> released{_indicator};
                ClearRewardItems(released);
                _indicator = nullptr;
            });
            builder.EndQueued();
        }
    }
    for (size_t i = 0; i < _coins.size(); ++i) {
        // The scatter is added after the conversion, so it is in world units, unlike the screen
        // offsets inside ToWorld. Each coin draws new random numbers here and for its middle
        // point, so no common path shows.
        const AnimatedObjectState start{ToWorld(footer) + Scatter(_preferences.initialPositionScatter), base / 4.f};
        const AnimatedObjectState middle{
            ToWorld(footer + _preferences.initialPositionOffset) + Scatter(_preferences.middlePositionScatter),
            base / 2.f};
        // The panel's position goes in without ToWorld, as it is used as a world position already.
        // The coin ends at the size of the panel's own coin, having grown from a quarter to a half
        // of the container's scale.
        const AnimatedObjectState end{Vec2(target.x, target.y), Vec2(targetScale.x, targetScale.y)};
        // Each coin has its own queue inside the parallel group, so the waits overlap: with a
        // delay of 0.05, coin 4 starts 0.2 after the first, whatever the others are doing.
        builder.BeginQueued()
            .Add(std::make_shared<TimerAsyncTaskBase>(static_cast<float>(i) * _preferences.initialAnimationDelay))
            .Add(std::make_shared<AnimateObjectTask>(_coins[i], start, middle, _preferences.initialAnimationDuration,
                                                     _preferences.initialAnimationPositionCurve,
                                                     _preferences.initialAnimationScaleCurve))
            .Add(std::make_shared<AnimateObjectTask>(_coins[i], middle, end, _preferences.finalAnimationDuration,
                                                     _preferences.finalAnimationPositionCurve,
                                                     _preferences.finalAnimationScaleCurve));
        Act(builder, this, [this] { OnCoinArrived(); });
        builder.EndQueued();
    }
    builder.EndParallel();
    _tasks.push_back(builder.Build());
    // The group must be in _tasks before this call, since RunTask takes no task of its own.
    RunTask();
}

void AnimateAchieveGoldTask::OnCoinArrived() {
    ++_arrived;
    // The last coin adds nothing: the exact total, remainder and all, shows at the end.
    if (_arrived != _preferences.totalCoinsCount && _preferences.totalCoinsCount > 0) {
        // Whole-number division: 125 coins over ten flying ones adds 12 a time. Nine arrivals
        // bring 375 to 483, and the jump to 500 comes with the sync in TaskCompletedCallback. With
        // fewer coins than flying ones the share is 0 and the number waits for that sync.
        _shownCoins += _coinsToAdd / _preferences.totalCoinsCount;
        _inventoryManager->ForceSetVisualCoins(_shownCoins);
    }
    _soundManager->Play(game::AudioNames::CoinDropSound);
    // The inventory's shown amount is already updated at this point, so a panel that vanished
    // during the flight costs just its text and its bounce.
    if (!_coinsPanelView) return;
    _coinsPanelView->AchieveCoin();
    _coinsPanelView->SetCoinsText(std::to_string(_inventoryManager->VisibleCoins()));
}

void AnimateAchieveGoldTask::TaskCompletedCallback() {
    AnimateAchieveRewardTaskBase::TaskCompletedCallback();
    // Must run before the text is set, as the panel shows the visible amount and that is still
    // short of the total until now.
    _inventoryManager->ForceSyncCoins();
    if (_coinsPanelView) _coinsPanelView->SetCoinsText(std::to_string(_inventoryManager->VisibleCoins()));
    ClearRewardItems(_coins);
    // Still set if the label's queue did not reach its own release.
    if (_indicator) {
        std::vector<Handle<SceneObject>> released{_indicator};
        ClearRewardItems(released);
    }
}

// ---- Boosters ----

AnimateAchieveBoostersTask::AnimateAchieveBoostersTask(IInjector& injector) : AnimateAchieveRewardTaskBase(injector) {
    _injector.Inject(*this);
    _preferences = Preferences<BoostersAchievePreferences>();
    _playPanelView = _uiLinkStorageManager->GetComponent(ui::UILinkKey::BaseHudBottomPanel_Play);
    // The usual map HUD is tried first, then the HC one; whichever has a play panel is where the
    // boosters land.
    if (!_playPanelView) _playPanelView = _uiLinkStorageManager->GetComponent(ui::UILinkKey::HCHudBottomPanel_Play);
    // The list is taken once here and drives the number of views, the row's layout and the texts,
    // so these always match one another.
    _boostersToAdd = _inventoryManager->GenerateDeSyncBoosters();
}

Vec2 AnimateAchieveBoostersTask::ToWorld(Vec2 screenPoint) const {
    const auto camera = _camerasManager->UICamera();
    if (!camera) return screenPoint;
    const Vec3 world = camera->ScreenToWorldPoint(Vec3(screenPoint, 0));
    return {world.x, world.y};
}

void AnimateAchieveBoostersTask::Execute() {
    AnimateAchieveRewardTaskBase::Execute();
    const TaskPtr preload =
        TaskSequenceBuilder()
            .Add(std::make_shared<shell::PreloadPrefabTask>(*_prefabManager, BoosterIndicatorTemplate))
            .Add(std::make_shared<shell::PreloadPrefabTask>(*_prefabManager, BoosterTemplate))
            .Build();
    // As with the coins, the items can be generated only when their prefabs are there.
    preload->Complete.Add(this, [this] { Build(); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(preload);
}

void AnimateAchieveBoostersTask::Build() {
    const int n = static_cast<int>(_boostersToAdd.size());
    _boostersViews = GenerateItems<SpriteView>(BoosterTemplate, n);
    _indicators = GenerateItems<IndicatorView>(BoosterIndicatorTemplate, n);
    // The views are generated before this test, so even without a panel there may be objects to
    // release, and TaskCompletedCallback clears them.
    if (!_playPanelView) {
        RunTask();
        return;
    }
    const Vec2 footer = ScreenAnimationUtils::CalculateScreenFooterPoint();
    const Vec2 target = PositionOf(*_playPanelView);
    const Vec3 panelScale = _playPanelView->Object().WorldScale();
    // The preferred size is relative to the panel, so it is multiplied by the panel's world scale:
    // 0.5 on a panel scaled to 2 gives 1.
    const Vec2 targetScale = Vec2(panelScale.x, panelScale.y) * _preferences.boostersTargetSize;
    TaskSequenceBuilder builder;
    builder.BeginParallel();
    int i = 0;
    for (const auto& [kind, amount] : _boostersToAdd) {
        // Fewer views or labels than asked for may have been made. Stopping here keeps the indexes
        // in range; the boosters left out simply do not fly, and the final sync still counts them.
        if (i >= static_cast<int>(_boostersViews.size()) || i >= static_cast<int>(_indicators.size())) break;
        const Handle<SpriteView> view = _boostersViews[i];
        const Handle<IndicatorView> label = _indicators[i];
        const AnimatedObjectState start{
            ToWorld(footer + _preferences.boostersOriginOffset) +
                Spread(_random, _preferences.boostersOriginScatter.x, _preferences.boostersOriginScatter.y),
            Vec2(_preferences.boostersInitialSize)};
        const AnimatedObjectState middle = RowMiddle(_preferences, i, n);
        const AnimatedObjectState end{target, targetScale};
        // The label keeps a fixed offset from its item at both ends. Its size goes from 0 to 1 on
        // the way to the row and back to 0 before the item leaves it.
        const AnimatedObjectState labelStart{start.Position + _preferences.indicatorPositionOffset, Vec2(0)};
        const AnimatedObjectState labelShown{middle.Position + _preferences.indicatorPositionOffset, Vec2(1)};
        const AnimatedObjectState labelGone{labelShown.Position, Vec2(0)};
        // A positive amount is a count, such as "x3". Zero and below are treated as a time in
        // seconds with the sign dropped, so -7200 is formatted as 7200 seconds.
        const std::string text = amount > 0 ? fmt::format("x{}", amount) : Helper::SecondToHours(std::llabs(amount));
        const Sprite sprite = Sprite::Find(BoosterFlightSprite(kind));
        const Handle<SceneObject> labelObject = label ? Handle<SceneObject>(&label->Object()) : Handle<SceneObject>();
        builder.BeginQueued().Add(
            std::make_shared<TimerAsyncTaskBase>(static_cast<float>(i) * _preferences.moveToMiddleDelay));
        builder.BeginParallel();
        // The handles, text and sprite are copied into the action, because it runs after this
        // loop's locals are gone; the handles are tested then, not now.
        Act(builder, this, [view, label, text, sprite] {
            if (view) {
                view->SetIsBackEnabled(false);
                view->SetSprite(sprite);
            }
            if (label) label->SetText(text);
        });
        AddRiseToRow(builder, _preferences, view, start, middle);
        builder.Add(std::make_shared<AnimateObjectTask>(
            labelObject, labelStart, labelShown, _preferences.indicatorZoomInDuration,
            _preferences.indicatorZoomInPositionCurve, _preferences.indicatorZoomInScaleCurve));
        Act(builder, this, [view] {
            if (view) view->SetIsBackEnabled(true);
        });
        builder.EndParallel()
            .Add(std::make_shared<TimerAsyncTaskBase>(_preferences.indicatorIncrementDuration))
            .Add(std::make_shared<AnimateObjectTask>(
                labelObject, labelShown, labelGone, _preferences.indicatorZoomOutDuration,
                _preferences.indicatorZoomOutPositionCurve, _preferences.indicatorZoomOutScaleCurve));
        AddFlightFromRow(builder, this, _preferences, i, view, middle, end);
        const Handle<Component> panel = _playPanelView;
        Act(builder, this, [panel] {
            if (!panel) return;
            // Finishes a bounce that is still running, so the next one starts from the panel's
            // resting scale. Boosters landing close together would otherwise push the scale
            // further each time.
            Tweens::Complete(panel->Object());
            Tweens::PunchScale(panel->Object(), Vec3(0.2f), 0.2f);
        });
        builder.EndQueued();
        ++i;
    }
    builder.EndParallel();
    _tasks.push_back(builder.Build());
    RunTask();
}

void AnimateAchieveBoostersTask::TaskCompletedCallback() {
    AnimateAchieveRewardTaskBase::TaskCompletedCallback();
    // The boosters have landed, so the visible items now catch up with the inventory, including
    // any that had no view to fly with.
    _inventoryManager->ForceSyncVisibleItems();
    ClearItems(_boostersViews);
    ClearItems(_indicators);
}

// ---- Golden tickets ----

AnimateAchieveTopScoresTicketsTask::AnimateAchieveTopScoresTicketsTask(IInjector& injector)
    : AnimateAchieveRewardTaskBase(injector) {
    _injector.Inject(*this);
    _preferences = Preferences<FallbackTopScoresTicketsAchievePreferences>();
    _topScoresPanel = _uiLinkStorageManager->GetComponent(ui::UILinkKey::BaseHudLeftPanel_GoldTicket);
    // Caps the flight, not the win: of 37 tickets 10 fly, and of 4 all 4 do.
    _ticketsToAchieve = std::min(_topScoresManager->TicketsToVisualize, MostFlyingTickets);
    _positionToActive = _topScoresManager->PlayerPosition();
}

void AnimateAchieveTopScoresTicketsTask::Execute() {
    AnimateAchieveRewardTaskBase::Execute();
    _boostersViews = GenerateItems<SpriteView>(TicketTemplate, _ticketsToAchieve);
    if (!_topScoresPanel) {
        RunTask();
        return;
    }
    const auto node = HVMapNodeExtensions::FindPoint(*_mapNodeManager, _lastLevelResultManager->Level());
    // The tickets start from the node of the level just played. It lies on the map, so its centre
    // is converted to the UI's space, where the panel is; if there is no such node they start from
    // the middle of the screen.
    const Vec2 origin = node ? _camerasManager->MapToUIPoint(Vec2(node->Bounds.Center.x, node->Bounds.Center.y))
                             : ScreenAnimationUtils::CalculateScreenCenterPoint();
    const Vec2 target = PositionOf(*_topScoresPanel);
    const int n = _ticketsToAchieve;
    TaskSequenceBuilder builder;
    builder.BeginParallel();
    // Bounded by the views as well, in case fewer were generated. The row is still laid out for
    // `n`, so the tickets that do fly keep their planned places.
    for (int i = 0; i < n && i < static_cast<int>(_boostersViews.size()); ++i) {
        const Handle<SpriteView> view = _boostersViews[i];
        const AnimatedObjectState start{origin, Vec2(_preferences.boostersInitialSize)};
        const AnimatedObjectState middle = RowMiddle(_preferences, i, n);
        const AnimatedObjectState end{target, Vec2(_preferences.boostersTargetSize)};
        builder.BeginQueued()
            .Add(std::make_shared<TimerAsyncTaskBase>(static_cast<float>(i) * _preferences.moveToMiddleDelay))
            .BeginParallel();
        Act(builder, this, [view] {
            if (view) view->SetIsBackEnabled(false);
        });
        AddRiseToRow(builder, _preferences, view, start, middle);
        Act(builder, this, [view] {
            if (view) view->SetIsBackEnabled(true);
        });
        builder.EndParallel();
        AddFlightFromRow(builder, this, _preferences, i, view, middle, end);
        // Added after the flight in the same queue, so the panel bounces once for each ticket, at
        // the moment it lands.
        Act(builder, this, [this] { OnTicketArrived(); });
        builder.EndQueued();
    }
    builder.EndParallel();
    _tasks.push_back(builder.Build());
    RunTask();
}

void AnimateAchieveTopScoresTicketsTask::OnTicketArrived() {
    if (!_topScoresPanel) return;
    SceneObject& icon = _topScoresPanel->Object();
    // Tickets can land faster than one bounce lasts, so the old one is finished first and the
    // icon's scale does not creep.
    Tweens::Complete(icon);
    Tweens::PunchScale(icon, TicketPunch, TicketPunchDuration, 10, 1);
}

void AnimateAchieveTopScoresTicketsTask::TaskCompletedCallback() {
    AnimateAchieveRewardTaskBase::TaskCompletedCallback();
    // The whole number is cleared, not just the ten that flew, so the rest are not shown again by
    // a later task.
    _topScoresManager->TicketsToVisualize = 0;
    ClearItems(_boostersViews);
}

// ---- Out of sync ----

void AnimateAchieveDeSyncRewardTask::Execute() {
    // Both answers are read before either flight is made, so showing the coins cannot change
    // whether the boosters are shown.
    const bool coins = _inventoryManager->IsCoinsOutOfSync();
    const bool boosters = _inventoryManager->IsBoostersOutOfSync();
    TaskSequenceBuilder builder;
    builder.Add(std::make_shared<TimerAsyncTaskBase>(Pause));
    // The task is constructed now, before the pause has passed, so the amount it will show is
    // settled here. Coins go first and boosters follow when their flight is over.
    if (coins) builder.Add(std::make_shared<AnimateAchieveGoldTask>(_injector));
    if (boosters) builder.Add(std::make_shared<AnimateAchieveBoostersTask>(_injector));
    const TaskPtr sequence = builder.Build();
    // This task is complete when the whole inner sequence is. With nothing out of sync that is
    // just the pause, so whoever waits for it is still released.
    sequence->Complete.Add(this, [this] { SetCompleted(); });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(sequence);
}

}  // namespace hv::map

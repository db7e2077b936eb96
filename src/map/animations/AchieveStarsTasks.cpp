/*
 * Credits the stars of a won level to the player, either with a flight across the screen or at
 * once. The animated task polls on the timer's tick until its targets are found, then Configure
 * measures where the stars start, updates the point's progress and lines up the whole sequence:
 * rise to the middle, highlights, flight to the chest. In the flight the inventory grows by one
 * star per landing, while the point's count changes before the first star moves. The immediate
 * task makes the corresponding changes in a single Execute and has no steps to wait for.
 */
#include "map/animations/AchieveStarsTasks.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/ICamerasManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/layers/UILayers.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::map {
namespace {

constexpr char StarTemplate[] = "STAR";
constexpr char HighlightPath[] = "Base/PS";
constexpr game::AudioNames ArrivalSounds[] = {game::AudioNames::RewardReceivedStar1Sound,
                                              game::AudioNames::RewardReceivedStar2Sound,
                                              game::AudioNames::RewardReceivedStar3Sound};

// Holds a star count between 0 and the point's maximum, so that slot ranges and stored counts stay
// within what a point can have.
int ClampStars(int stars) { return std::clamp(stars, 0, MapConsts::MAX_POINT_STARS_COUNT); }

}  // namespace

AnimateAchieveStarsTask::AnimateAchieveStarsTask(IInjector& injector, int levelIndex, int starsToAdd, bool ignoreCheck)
    : AnimateAchieveRewardTaskBase(injector),
      _levelIndex(levelIndex),
      _starsToAdd(starsToAdd),
      _ignoreCheck(ignoreCheck) {
    // The base constructor injects before this class's Inject members are constructed, so they
    // need a call of their own here.
    _injector.Inject(*this);
    _preferences = Preferences<MapStarsAchievePreferences>();
}

void AnimateAchieveStarsTask::Execute() {
    AnimateAchieveRewardTaskBase::Execute();
    _waitStart = Time::Now();
    // Subscribed before the first try, because WaitForTargets unsubscribes on success; the other
    // way round, a try that succeeds at once would leave the tick attached and configure the
    // flight again.
    _timer->TICK.Add(this, &AnimateAchieveStarsTask::WaitForTargets);
    WaitForTargets();
}

void AnimateAchieveStarsTask::WaitForTargets() {
    if (!_starChestPanelView)
        _starChestPanelView = _uiLinkStorageManager->GetComponent(ui::UILinkKey::BaseHudRightPanel_StarChest);
    if (!_canvasScale) _canvasScale = &_uiLayers->GetLayer(shell::UILayer::HUD).Object();
    // A map whose HUD has no chest still counts the stars: they gather and land where the chest would be.
    const bool isHudWithoutChest = _uiLinkStorageManager->HasKey(ui::UILinkKey::BaseHudTopPanel_Lives);
    // With a wait that starts at 10.0 s and TargetsWait of 3, a missing chest stops holding the
    // stars back from 13.0 s on. A HUD known to have no chest skips the wait. The canvas object is
    // needed in either case, as InitialStates reads its position.
    const bool isWaitOver = isHudWithoutChest || Time::Now() - _waitStart >= TargetsWait;
    if ((!_starChestPanelView && !isWaitOver) || !_canvasScale) return;
    // Detached before Configure, so that a later tick cannot build the flight a second time.
    _timer->TICK.RemoveAll(this);
    Configure();
}

// Finds the slots by drawing the point with its new stars on a view borrowed from the pool and
// measuring the stars that view shows. The node's model must be a MapPoint with progress, which
// Configure checks first. The list is filled through a reference and returned right after
// GetNodeView, so the callback has to run within that call.
std::vector<MapBounds> AnimateAchieveStarsTask::MeasureStarSlots(const std::shared_ptr<MapNode>& node) const {
    std::vector<MapBounds> slots;
    const auto& point = static_cast<const MapPoint&>(*node->Model);
    // Meta and progress are both copied, so adding stars for the measurement leaves the real point
    // unchanged.
    auto copy = std::make_shared<MapPoint>(std::make_shared<MapPointMeta>(*point.Meta),
                                           std::make_shared<MapPointProgress>(*point.Progress));
    copy->Progress->StarsCount += _starsToAdd;
    _mapPoolManager->GetNodeView(typeid(MapPointView), [&](MapNodeView& view) {
        view.SetBounds(node->Bounds);
        _nodeRenderManager->GetMediator(typeid(MapPointView)).Update(view, copy);
        for (const Handle<SpriteRenderer>& star : static_cast<MapPointView&>(view).ActiveStars()) {
            if (!star) continue;
            const Vec3 scale = star->Object().WorldScale();
            // The sprite's own size times its world scale gives its size on the map: 2 by 2 at a
            // scale of 0.5 is 1 by 1.
            const Vec2 size = star->Size() * Vec2(scale.x, scale.y);
            slots.push_back(MapBounds::FromCenterSize(star->Object().Position(), Vec3(size, 0)));
        }
        // The view goes back once its stars are measured; the slots hold plain boxes and no longer
        // depend on it.
        _mapPoolManager->RetrieveNodeView(typeid(MapPointView), view);
    });
    return slots;
}

AnimatedStatesMap AnimateAchieveStarsTask::InitialStates(const std::shared_ptr<MapNode>& node, int currentStars) {
    AnimatedStatesMap states;
    const std::vector<MapBounds> slots = MeasureStarSlots(node);
    const int last = ClampStars(currentStars + _starsToAdd);
    // An ordinary point with 1 star that gains 2 uses slots 1 and 2, the ones being filled. A
    // royal level counts from slot 0, since the borrowed point's own stars say nothing about the
    // new ones.
    const int first = IsRoyal() ? 0 : currentStars;
    const Vec3 canvas = _canvasScale->Position();
    const Vec2 centre = IsRoyal() ? Vec2(0) : Vec2(canvas.x, canvas.y);
    for (int i = first; i < last && i < static_cast<int>(slots.size()); ++i) {
        const int k = i - first;
        // The range can hold more slots than there are star objects, for instance when a prefab
        // failed to load; each state needs an object to move.
        if (k >= static_cast<int>(_stars.size())) break;
        const MapBounds& slot = slots[i];
        // Slots are measured on the map but the stars fly in interface space, so the position is
        // converted; the slot's size serves directly as the star's scale.
        auto start = std::make_shared<AnimatedObjectState>(AnimatedObjectState{
            _camerasManager->MapToUIPoint(Vec2(slot.Center.x, slot.Center.y)), Vec2(slot.Size().x, slot.Size().y)});
        auto middle = std::make_shared<AnimatedObjectState>(
            AnimatedObjectState{centre + ScreenAnimationUtils::CalculateScreenContainerPosition(k, _starsToAdd),
                                MapConsts::ScreenContainerScale});
        states.emplace_back(start, middle);
    }
    return states;
}

void AnimateAchieveStarsTask::Configure() {
    const auto node = HVMapNodeExtensions::FindPoint(*_nodeManager, _levelIndex);
    auto* point = node ? dynamic_cast<MapPoint*>(node->Model.get()) : nullptr;
    // With no steps lined up, RunTask starts an empty queue, so this path still ends through the
    // usual completion handler.
    if (!point || !point->Progress) {
        // Without its point the stars still belong to the player.
        _inventoryManager->Add(economy::GeneralItemId::Star, _starsToAdd, false);
        RunTask();
        return;
    }
    if (point->Progress->StarsCount == MapConsts::MAX_POINT_STARS_COUNT && !_ignoreCheck) {
        SetCompleted();
        return;
    }
    _stars = GenerateRewardItems(StarTemplate, _starsToAdd);
    const int currentStars = point->Progress->StarsCount;
    // Measured before the point's progress is raised below; afterwards MeasureStarSlots would add
    // the new stars on top of themselves.
    const AnimatedStatesMap initial = InitialStates(node, currentStars);

    Vec2 targetPosition = ScreenAnimationUtils::CalculateScreenCenterPoint();
    Vec2 targetScale{0.5f};
    if (_starChestPanelView) {
        SceneObject& chest = _starChestPanelView->Object();
        SceneObject* star = chest.FindDescendant("Star");
        // The star picture inside the chest is the preferred target and the chest itself the
        // fallback; an anchor without a rect counts as 100 by 100.
        const SceneObject& anchor = star ? *star : chest;
        const Vec3 position = anchor.Position();
        targetPosition = {position.x, position.y};
        const RectTransform* rect = anchor.FindRectTransform();
        const Vec2 sizeDelta = rect ? rect->Size() : Vec2(100);
        // The layer's own scale is 1: the canvas scales the interface below it, so the anchor's world scale is what
        // turns its size into the world's.
        const Vec3 scale = ScreenAnimationUtils::ConvertCanvasToWorldScale(sizeDelta, anchor.WorldScale());
        targetScale = {scale.x, scale.y};
    } else if (auto camera = _camerasManager->UICamera()) {
        // Where the chest stands on the map's HUD, the upper right.
        const Vec3 corner = camera->ScreenToWorldPoint(Vec3(Screen::Width() * 0.85f, Screen::Height() * 0.8f, 0));
        targetPosition = {corner.x, corner.y};
    }
    // The second leg begins where the first ends, in the row in the middle, and all stars share
    // one target.
    const AnimatedStatesMap final = GenerateTargetTransitionStates(initial, targetPosition, targetScale);

    if (!IsRoyal()) {
        if (currentStars + _starsToAdd <= MapConsts::MAX_POINT_STARS_COUNT) {
            point->Progress->StarsCount = currentStars + _starsToAdd;
            _nodeRenderManager->UpdateNode(node);
            _mapProgressManager->ReportPoint(*point->Progress);
        }
    }
    // Stars fly up with their blurred sprite; OnArrivedInMiddle puts the basic one back as each
    // reaches the row.
    for (const Handle<SceneObject>& star : _stars)
        if (auto* view = star ? star->GetComponent<SpriteView>() : nullptr) view->SetSprite(view->BlurSprite());

    AppendHighlights(false, MapConsts::MinAnimationDelay);
    AnimateRewardItems(
        _stars, initial, _preferences.initialAnimationDuration, [this](SceneObject& star) { OnArrivedInMiddle(star); },
        _preferences.initialAnimationPositionCurve, _preferences.initialAnimationScaleCurve);
    AppendHighlights(true, _preferences.delayBetweenAnimations);
    // Checked while the new stars are not yet in the inventory. With need = 20 and 18 stars held,
    // adding 3 gives 18 + 3 = 21, so the sound plays; with 5 held it gives 8 and does not. The
    // test for need > 0 also keeps the remainder from dividing by zero.
    const int need = _starChestManager->NeedStars();
    // A chest that needs no stars is never filled by them.
    if (need > 0 && _inventoryManager->Stars() % need + _starsToAdd >= need)
        _tasks.push_back(std::make_shared<ActionTask>(
            TaskAction(this, [this] { _soundManager->Play(game::AudioNames::RewardReceivedAllStarsSparkleSound); })));
    AnimateRewardItems(
        _stars, final, _preferences.finalAnimationDuration, [this](SceneObject&) { OnArrivedAtChest(); },
        _preferences.finalAnimationPositionCurve, _preferences.finalAnimationScaleCurve);
    // Highlights go off again before completion releases the stars, so they do not return to the
    // pool lit.
    AppendHighlights(false, MapConsts::MinAnimationDelay);
    RunTask();
}

void AnimateAchieveStarsTask::AppendHighlights(bool enabled, float totalDelay) {
    // The delay is shared out: 0.3 s over three stars switches one every 0.1 s. With no stars the
    // division is skipped and the loop adds no steps.
    const float wait = _stars.empty() ? 0 : totalDelay / static_cast<float>(_stars.size());
    for (const Handle<SceneObject>& star : _stars) {
        _tasks.push_back(std::make_shared<ActionTask>(TaskAction(this, [star, enabled] {
            if (SceneObject* highlight = star ? star->Find(HighlightPath) : nullptr) highlight->SetActive(enabled);
        })));
        _tasks.push_back(std::make_shared<TimerAsyncTaskBase>(wait));
    }
}

void AnimateAchieveStarsTask::OnArrivedInMiddle(SceneObject& star) {
    if (auto* view = star.GetComponent<SpriteView>()) view->SetSprite(view->BasicSprite());
    // Counts arrivals from 0 and stays on the last sound once they run out, so a fourth star would
    // repeat the third one's sound.
    const int order = std::min(_arrivedInMiddle++, static_cast<int>(std::size(ArrivalSounds)) - 1);
    _soundManager->Play(ArrivalSounds[order]);
}

// Runs once per landed star, so the inventory rises step by step with the flight; a star whose
// object is gone by then does not get here.
void AnimateAchieveStarsTask::OnArrivedAtChest() { _inventoryManager->Add(economy::GeneralItemId::Star, 1, false); }

void AnimateAchieveStarsTask::TaskCompletedCallback() {
    AnimateAchieveRewardTaskBase::TaskCompletedCallback();
    // Needed when the task is aborted while still waiting for its targets; after Configure the
    // tick is already detached. In that early case _stars is empty and clearing it does nothing.
    _timer->TICK.RemoveAll(this);
    ClearRewardItems(_stars);
}

AchieveStarsImmediateTask::AchieveStarsImmediateTask(IInjector& injector, int levelIndex, int starsToAdd,
                                                     bool ignoreCheck, bool isRoyal)
    : _levelIndex(levelIndex), _starsToAdd(starsToAdd), _ignoreCheck(ignoreCheck), _isRoyal(isRoyal) {
    injector.Inject(*this);
}

void AchieveStarsImmediateTask::Execute() {
    auto progress = _mapProgressManager->GetPoint(_levelIndex);
    // A royal level credits the inventory without looking at the point, so a full or absent point
    // does not hold its stars back.
    if (_isRoyal) {
        _inventoryManager->Add(economy::GeneralItemId::Star, _starsToAdd, false);
    } else if (progress && (progress->StarsCount != MapConsts::MAX_POINT_STARS_COUNT || _ignoreCheck)) {
        progress->StarsCount = ClampStars(progress->StarsCount + _starsToAdd);
        _inventoryManager->Add(economy::GeneralItemId::Star, _starsToAdd, false);
        _mapProgressManager->ReportPoint(*progress);
        if (const auto node = HVMapNodeExtensions::FindPoint(*_mapNodeManager, _levelIndex)) {
            // The node's model gets its own copy of the progress, and does so before UpdateNode,
            // which would otherwise draw the node from the old count.
            if (auto* point = dynamic_cast<MapPoint*>(node->Model.get()))
                point->UpdateProgress(std::make_shared<MapPointProgress>(*progress));
            _mapNodeRenderManager->UpdateNode(node);
        }
    }
    SetCompleted();
}

}  // namespace hv::map

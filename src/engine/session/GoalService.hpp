#pragma once

#include <map>
#include <vector>

#include "engine/base/BaseService.hpp"
#include "engine/base/GoalInfo.hpp"
#include "platform/core/Strings.hpp"

namespace hv::engine {

class BaseItemView;
class FlyService;
class IGameBoardService;
class IItemEntityService;
class ItemViewsService;
class LevelControllerService;
class OverlayService;
class PrefabItemView;
class PrefabViewsService;
class SoundService;
class Zirur2FinalizationServices;

/// Flies collected elements to their goal. Setting off lowers the goal's instant count; landing scores the element
/// and lowers the count that the player sees.
class GoalService : public BaseService {
public:
    /// Whether a goal, or an element that collects this colour, wants more than is already on its way.
    bool HasGoal(ElementColors color) const;
    bool HasGoal(ElementTypes type) const;
    bool IsGoalComplete(const LevelGoalInfo& goalInfo) const;

    /// The HUD's first slot of that type, or of that colour; null when there is none.
    const GoalInfo* FindSlot(ElementTypes type) const;
    const GoalInfo* FindSlot(ElementColors color) const;

    /// Takes the element off the board and flies it to the slot. Without a slot, a cube flies to the element that
    /// collects its colour, if there is one.
    void GoalComplete(GameEntity* entity, const GoalInfo* slot);
    /// Flies an effect object to the slot of that type, and then gives it back to its pool.
    void MoveViewToGoal(PrefabItemView* view, ElementTypes type, bool ignoreInstantGoal = false);
    /// Flies any object along the plain curve to the slot of that type, counts the goal and calls back. Without a
    /// slot it does both at once.
    void FlyObjectToGoal(SceneObject& object, ElementTypes type, float duration, Callback onLanded);
    /// Flies an element's view to a point. It is back at its start, and the callback runs, after half the duration.
    void FlyTo(Vec2 endPosition, GameEntity* entity, float duration, Callback onEndCallback = {});

    /// A colour that has a custom goal already keeps it.
    void SetCustomGoal(ElementColors color, CustomGoalInfo goal);

    /// The goals do not complete while soap is about to add bubbles.
    void SoapProcessing(bool value);
    bool SoapIsProcessing() const { return _soapIsProcessing; }

    /// Whether a flight has been asked for and has not landed.
    bool HasFlyingObjects() const { return _flights > 0; }
    int PendingGoalAnimations() const { return _flights; }

    /// Strips the entity and frees its cell; read what you need of it first.
    static void MarkEntityAsGoal(GameEntity* entity);
    static void UnMarkEntityAsGoal(GameEntity* entity);
    static Ease GetEaseType(ElementTypes type);

    void Cleanup() override;

    /// The last flight has landed.
    OneListener<> OnFinishMovingGoals;
    /// A cube has reached the element that collects its colour.
    OneListener<ElementTypes, ElementColors> OnFinishMovingCustomGoals;

protected:
    static constexpr int FlyAnimationJumpPower = -4;
    static constexpr int DropElementAnimationJumpPower = 3;

    /// Tweens the view to its target, and ends when it has arrived.
    virtual TaskRoutine GenerateMoveViewToGoalAnimation(Handle<BaseItemView> view, ElementTypes goalType,
                                                        Vec3 targetPosition, Vec3 targetScale, bool isCustomGoal);
    virtual void PrepareViewToFly(BaseItemView& view, Vec3 start);
    virtual void RestoreViewAfterFly(BaseItemView& view);
    virtual int GetJumpPower(ElementTypes type, bool customGoal) const;
    virtual Vec3 GetScaleValue(ElementTypes type) const;
    virtual void PlayTargetSound(const GoalInfo& slot);

    /// The view's animated child if it has one, else its own object.
    static SceneObject& GetObjectToMove(BaseItemView& view);
    int FlyingViewsCount() const { return static_cast<int>(_flyingViews.size()); }

private:
    /// Counts as a flight from now until the routine calls EndFlight.
    void StartFlight(TaskRoutine flight);
    void EndFlight();

    TaskRoutine Collect(GameEntity* entity, GoalInfo slot);
    TaskRoutine CollectFreeView(Handle<PrefabItemView> view, GoalInfo slot);
    TaskRoutine FlyViewToSlot(Handle<BaseItemView> view, GoalInfo slot);
    void ApplyGoal(const GoalInfo& slot);

    ICustomGoalTarget* FindHungryCustomGoal(ElementColors color) const;
    void StartMoveCustomGoal(GameEntity* entity, ICustomGoalTarget& goal);
    TaskRoutine MoveToCustomGoal(GameEntity* entity, ElementTypes type, ElementColors color, Vec3 position, Vec3 scale);

    void SetRestorePos(BaseItemView& view);
    void AddFlyingView(BaseItemView& view);

    Inject<FlyService> _fly{this};
    Inject<IGameBoardService> _gameBoard{this};
    Inject<IItemEntityService> _itemEntity{this};
    Inject<ItemViewsService> _itemViews{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<OverlayService> _overlay{this};
    Inject<PrefabViewsService> _prefabViews{this};
    Inject<SoundService> _sound{this};
    Inject<Zirur2FinalizationServices> _finalization{this};

    int _flights = 0;
    bool _soapIsProcessing = false;
    std::vector<Handle<BaseItemView>> _flyingViews;
    /// Where a view's animated child stood before the first flight, by the name of the view's object.
    StringMap<Vec3> _restorePositions;
    std::map<ElementColors, CustomGoalInfo> _customGoalInfo;
};

}  // namespace hv::engine

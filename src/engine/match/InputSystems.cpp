#include "engine/base/BaseSystem.hpp"
#include "engine/base/CameraHelper.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IAbilityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/session/TutorialServices.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/events/EventSystem.hpp"

namespace hv::engine {
namespace {

/// Turns a fresh touch of one finger, or a press of the mouse, into a point on the board.
class EmitTouchSystem final : public BaseSystem {
    /// Taps stay off until the touch lock is first released.
    void Initialize() override { _contexts->input.SetTouchBegan(false); }

    void Update() override {
        InputEntity* touchEntity = _contexts->input.TouchBeganEntity();
        const Camera* camera = CameraHelper::WorldCamera();
        if (!touchEntity || !camera || Input::TouchCount() != 1) return;
        const TouchPoint& touch = Input::GetTouch(0);
        if (touch.phase != TouchPhase::Began) return;

        const Vec2 point = camera->ScreenToWorldPoint(touch.position);
        if (_tutorial->IsActiveTutorial()) {
            _tutorial->ClickItemByPosition(point.x, point.y, touchEntity);
        } else if (AcceptsTaps() && !IsOnUI()) {
            touchEntity->Replace<TouchPositionComponent>(point);
        }
    }

    bool AcceptsTaps() const {
        return !_board->LockTouch() && !_finalization->Finish() && !_events->IsRetry &&
               !BoardSignals::Instance().IsPopupOpen;
    }

    /// A selected booster is aimed through the veil that it draws over the screen.
    bool IsOnUI() const { return !_abilities->IsSelected() && EventSystem::IsPointerOverUI(); }

    Inject<IAbilityService> _abilities{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<TutorialServices> _tutorial{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
};

/// Reacts to each tap that was accepted.
class BaseInputSystem : public InputReactiveSystem {
    Triggers GetTrigger() const override { return {InputMatcher::AllOf<TouchPositionComponent>().Added()}; }
    bool Filter(const InputEntity& entity) const override { return entity.Has<TouchPositionComponent>(); }
    void Execute(const std::vector<InputEntity*>& entities) override { OnTap(*entities.front()); }

    virtual void OnTap(InputEntity& touch) = 0;
};

/// Finds the cell of the tap.
class InputGameFieldSystem final : public BaseInputSystem {
    void OnTap(InputEntity& touch) override {
        const Vec2i cell = _board->CellUnder(touch.Get<TouchPositionComponent>().position);
        touch.Replace<TouchPositionFieldComponent>(cell.x, cell.y);
    }

    Inject<GameBoardService> _board{this};
};

/// Marks the element on that cell as tapped, or hands it to the selected booster.
class InputItemSystem final : public BaseInputSystem {
    void OnTap(InputEntity& touch) override {
        _activatedPowerUps->Reset();
        const auto* field = touch.Find<TouchPositionFieldComponent>();
        if (!field) return;
        if (GameEntity* element = FindTapped({field->X, field->Y})) ClickOnEntity(*element);
    }

    /// Ivy shields what lies under it; a lone overlay is found by its point.
    GameEntity* FindTapped(Vec2i cell) const {
        if (GameEntity* ivy = _ivy->GetIvy(cell)) return ivy;
        if (GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell)) return holder;
        const Entities overlays = _gameContext->GetEntitiesWithItemLocalPosition(_board->ConvertToLocalPosition(cell));
        return overlays.empty() ? nullptr : overlays.front();
    }

    void ClickOnEntity(GameEntity& clickedEntity) {
        const bool isBoosterSelected = _abilities->IsSelected();
        if (isBoosterSelected && _abilities->IsActive()) return;
        const bool isTakenByBooster = isBoosterSelected && _abilities->TryPlayAbility(&clickedEntity);
        clickedEntity.Replace<TouchItemComponent>(!isTakenByBooster);
    }

    Inject<IAbilityService> _abilities{this};
    Inject<GameBoardService> _board{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activatedPowerUps{this};
};

HV_BOARD_SYSTEM(EmitTouchSystem);
HV_BOARD_SYSTEM(InputGameFieldSystem);
HV_BOARD_SYSTEM(InputItemSystem);

}  // namespace

}  // namespace hv::engine

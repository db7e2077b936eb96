#pragma once

#include <vector>

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "engine/model/BoardEnums.hpp"
#include "platform/core/Math.hpp"
#include "tutorials/steps/TutorialAction.hpp"

namespace hv {
class IManageableTaskScheduler;
class ITimer;
class SceneObject;
}  // namespace hv
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class IUILayers;
class PrefabResult;
}  // namespace hv::shell
namespace hv::ui {
class TutorialCameraComponent;
}

// The steps that lead the player through a move on the board. They reach it through the board's facade and the
// bridge, and register every change with the cleanup manager.
namespace hv::tutorials {

using engine::PowerUp;
using CellList = std::vector<Vec2i>;

/// Keeps the element in the cell bright under the screen's dimming while the lesson lasts.
void KeepCellBright(shell::IUILayers& layers, ITutorialCleanupManager& cleanup, Vec2i cell);
/// Greys every renderer of the element in the cell, shines too unless `keepShine`, remembering its look for cleanup.
void GreyCell(ITutorialCleanupManager& cleanup, int x, int y, bool keepShine = false);

/// Reports to the tutorial funnel that the player did what the lesson asked for, and ends at once.
class TryReportLevelTutorialAnalyticsAction final : public TutorialAction {
public:
    explicit TryReportLevelTutorialAnalyticsAction(services::AnalyticsTutorialState::LevelTutorial state)
        : _state(state) {}

    bool Do() override {
        _tutorialAnalyticsManager->TryReportLevelTutorialState(_state);
        return true;
    }

private:
    Inject<services::ITutorialAnalyticsManager> _tutorialAnalyticsManager{this};
    services::AnalyticsTutorialState::LevelTutorial _state;
};

/// Tells a wait that cannot end: what it waits for has been out of the player's reach, and the board at rest, for
/// `GiveUpAfter` seconds of game time. A lesson then goes on without it rather than wait for ever.
class RestWatch {
public:
    static constexpr double GiveUpAfter = 5;

    /// Looks at the board now; true once `isOutOfReach` has held that long with the board at rest.
    bool HasLasted(bool isOutOfReach);

private:
    double _since = -1;
};

/// Tells a power-up that is not coming: none of its kind has stood on the board, the board at rest, for a while.
class PowerUpWatch {
public:
    static constexpr double GiveUpAfter = RestWatch::GiveUpAfter;

    explicit PowerUpWatch(PowerUp kind) : _kind(kind) {}
    /// Looks at the board now; true once the power-up has been missing that long.
    bool IsMissing();

private:
    PowerUp _kind;
    RestWatch _rest;
};

/// A step that looks again every 0.1 s of game time until its try succeeds.
class TutorialTimedAction : public TutorialAction {
public:
    void Dispose() override;

protected:
    /// Tries at once, then on the ticks.
    bool StartTrying();
    virtual bool Try() = 0;

    Inject<ITimer> _tick{this};

private:
    void OnTick();

    double _startTime = 0;
};

class TutorialArrowCellsAction final : public TutorialAction {
public:
    TutorialArrowCellsAction(Vec2 offset, Vec3 rotation, CellList targets)
        : _offset(offset), _rotation(rotation), _targets(std::move(targets)) {}

    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnTick();
    void OnArrowLoaded(shell::PrefabResult& prefab);

    Inject<shell::IUILayers> _uiLayers{this};
    Inject<ITimer> _tick{this};
    Inject<shell::ILoadPrefabHelpManager> _helpManager{this};
    Vec2 _offset;
    Vec3 _rotation;
    CellList _targets;
    double _startTime = 0;
    double _delay = 0.5;
};

/// No cell takes taps, and the whole board is grey.
class TutorialDisableCellsAction final : public TutorialAction {
protected:
    bool Do() override;

private:
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

/// Switches the tutorial's input mode and the board's input block together. No script uses it.
class TutorialEnableClickAction final : public TutorialAction {
public:
    explicit TutorialEnableClickAction(bool status) : _status(status) {}

protected:
    bool Do() override;

private:
    bool _status;
};

/// Does nothing. No script uses it.
class TutorialEnableGeneratorsAction final : public TutorialAction {};

/// Waits for a power-up of the kind, then lets the cells of all of them take taps.
class TutorialEnablePowerUpsOfTypeAction final : public TutorialTimedAction {
public:
    explicit TutorialEnablePowerUpsOfTypeAction(PowerUp powerUp) : _powerUp(powerUp), _watch(powerUp) {}

protected:
    bool Do() override { return StartTrying(); }
    bool Try() override;

private:
    Inject<shell::IUILayers> _uiLayers{this};
    PowerUp _powerUp;
    PowerUpWatch _watch;
};

/// Lets exactly these cells take taps.
class TutorialEnableSpecificCellsAction final : public TutorialAction {
public:
    TutorialEnableSpecificCellsAction(CellList cells, bool isGrey) : _cells(std::move(cells)), _isGrey(isGrey) {}

    const CellList& Cells() const { return _cells; }

protected:
    bool Do() override;

private:
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    CellList _cells;
    bool _isGrey;
};

/// Greys the board, then waits for a power-up of the kind and gives the first its colours back.
class TutorialHighlightPowerUpAction final : public TutorialTimedAction {
public:
    explicit TutorialHighlightPowerUpAction(PowerUp powerUp) : _powerUp(powerUp), _watch(powerUp) {}

protected:
    bool Do() override;
    bool Try() override;

private:
    Inject<shell::IUILayers> _uiLayers{this};
    PowerUp _powerUp;
    PowerUpWatch _watch;
};

/// No cell takes taps; with `isGrey` all but these cells are greyed.
class TutorialHighlightSpecificCellsAction final : public TutorialAction {
public:
    TutorialHighlightSpecificCellsAction(CellList cells, bool isGrey) : _cells(std::move(cells)), _isGrey(isGrey) {}

protected:
    bool Do() override;

private:
    Inject<ui::TutorialCameraComponent> _tutorialCameraComponent{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<shell::IUILayers> _uiLayers{this};
    CellList _cells;
    bool _isGrey;
};

/// A hand that points at a cell.
class TutorialPointAction : public TutorialAction {
public:
    TutorialPointAction(Vec2 offset, Vec3 rotation, Vec2i pointPosition)
        : _offset(offset), _rotation(rotation), _pointPosition(pointPosition) {}

    /// The cell that the hand points at, once it does.
    std::optional<Vec2i> PointedCell() const { return _pointed; }

protected:
    bool Do() override;
    virtual void OnPointerLoadComplete(shell::PrefabResult& prefab);
    void PlaceHand(shell::PrefabResult& prefab, Vec2i cell, bool startsClear);

    Inject<shell::IUILayers> _uiLayers{this};
    Inject<shell::ILoadPrefabHelpManager> _helpManager{this};
    Vec2 _offset;
    Vec3 _rotation;
    Vec2i _pointPosition;
    std::optional<Vec2i> _pointed;
};

/// A hand that points at the first power-up of the kind, once there is one.
class TutorialPointCellOfTypeAction final : public TutorialPointAction {
public:
    TutorialPointCellOfTypeAction(PowerUp powerUp, Vec2 offset, Vec3 rotation)
        : TutorialPointAction(offset, rotation, {0, 0}), _powerUp(powerUp), _watch(powerUp) {}

    void Dispose() override;

protected:
    void OnPointerLoadComplete(shell::PrefabResult& prefab) override;

private:
    bool Try(shell::PrefabResult& prefab);
    void OnTick();
    void LetGoOfPointer();

    Inject<ITimer> _tick{this};
    PowerUp _powerUp;
    PowerUpWatch _watch;
    double _startTime = 0;
    /// While it waits for the power-up, with a use of it.
    std::shared_ptr<shell::PrefabResult> _pointerPrefab;
};

/// Switches the board's tutorial input on, or gives the board its normal input back.
class TutorialSetBlockFieldStateAction final : public TutorialAction {
public:
    explicit TutorialSetBlockFieldStateAction(bool isBlocked) : _isBlocked(isBlocked) {}

protected:
    bool Do() override;

private:
    bool _isBlocked;
};

/// Waits until no booster is playing.
class TutorialWaitForAbilityEnd final : public TutorialTimedAction {
protected:
    bool Do() override { return StartTrying(); }
    bool Try() override;
};

/// Gives the move 0.6 s to play out.
class TutorialWaitForFieldStopAction final : public TutorialAction {
protected:
    bool Do() override;

private:
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
};

/// Waits 1.5 s of game time, for the level ability to bring its power-up.
class TutorialWaitForSpawnAbilityAction final : public TutorialAction {
public:
    void Dispose() override;

protected:
    bool Do() override;

private:
    void OnTick();

    Inject<ITimer> _tick{this};
    double _startTime = 0;
};

/// Waits for the first allowed tap, then cleans up and greys the board once the move has played out.
/// Waits for a tap on a cell that the board accepts. When it accepts none for a while (the power-up that the lesson
/// let be tapped never came), no tap can come, and the step goes on as if the move had been made.
class TutorialWaitForStep final : public TutorialTimedAction {
public:
    explicit TutorialWaitForStep(CellList cells) : _cells(std::move(cells)) {}

    void Dispose() override;

protected:
    bool Do() override;
    bool Try() override;

private:
    void OnClick(Vec2i cell);
    /// Stops listening and adds the steps that follow a move.
    void Advance();

    CellList _cells;
    RestWatch _untappable;
};

/// Waits for a tap on a power-up of the kind.
class TutorialWaitForUsePowerUp final : public TutorialTimedAction {
public:
    explicit TutorialWaitForUsePowerUp(PowerUp powerUp) : _powerUp(powerUp), _watch(powerUp) {}

    PowerUp Kind() const { return _powerUp; }
    void Dispose() override;

protected:
    bool Do() override;
    /// Gives up on a power-up that is not coming.
    bool Try() override;

private:
    void OnClick(Vec2i cell);

    PowerUp _powerUp;
    PowerUpWatch _watch;
};

}  // namespace hv::tutorials

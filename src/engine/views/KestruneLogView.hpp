#pragma once

#include "engine/model/BoardEnums.hpp"
#include "engine/views/LogView.hpp"

namespace hv {
class ComponentPoolFactory;
}

namespace hv::engine {

struct DecreaseGradationAnimationSettings {
    float startSpeed = 2;
    float acceleration = 60;
    /// How far it swings forward before it slides back.
    float extremum = 0.2f;
};
HV_RECORD(DecreaseGradationAnimationSettings, (), (startSpeed, acceleration, extremum))

struct PositionSettings {
    Direction direction = Direction::Up;
    Vec2 position{0};
};
HV_RECORD(PositionSettings, (), (direction, position))

/// Where the holder of one orientation's effects stands for each of its two directions.
struct ParticleContainerSettings {
    Handle<SceneObject> container;
    Orientation orientation = Orientation::Horizontal;
    std::vector<PositionSettings> settings;
};
HV_RECORD(ParticleContainerSettings, (), (container, orientation, settings))

struct DirectionSettings {
    Direction direction = Direction::Up;
    Sprite partSprite;
    Vec3 basePosition{0};
    Vec3 baseRotation{0};
    Vec3 containerPosition{0};
    Vec3 containerRotation{0};
};
HV_RECORD(DirectionSettings, (),
          (direction, partSprite, basePosition, baseRotation, containerPosition, containerRotation))

/// A head and a row of parts that slide back into their base, out of sight behind a mask.
class KestruneLogView : public LogView {
public:
    static constexpr float DecreaseAnimationMaxTime = 0.5361f;

    void SetDirection(Direction direction) override;
    void SetGradation(int count) override;
    float DecreaseGradation(int startGradationCount, int newGradationCount) override;

    /// The states carry the orientation: IdleHorizontal. While the log slides, only "Destroy" is played.
    void SetAnimation(std::string_view name) override;
    void Cleanup() override;
    void Awake() override;

    // For the events of its clips.
    void ResetMoveAnimation();
    void HideShinkansen() { SetMaskLength(0); }

    static void Describe(Fields<KestruneLogView>& f);

protected:
    void SetRenderersOrder(int delta) override;
    void SetRenderersLayer(SortingLayer layer) override;

private:
    bool IsHorizontal() const { return _orientation == Orientation::Horizontal; }
    SpriteRenderer& Head() const { return IsHorizontal() ? *_horizontalHead : *_verticalHead; }
    void UpdateContainersPositions();
    void MatchPartsToHead();
    void UpdateMaskSize();
    void SetMaskLength(float cells);

    Routine StartMove();
    void Move();
    /// Units per second, a time into the slide.
    float GetAcceleratedSpeed(float time) const;
    /// Where the slide has come to after a distance, never past its target.
    float GetBoundedPosition(float distance) const;
    bool IsTargetReached() const;
    void FinishMove();
    void RemoveInvisibleParts(int count);

    Handle<ComponentPoolFactory> _partPrefabFactory;
    Handle<SceneObject> _horizontalBase;
    Handle<SceneObject> _verticalBase;
    Handle<SpriteRenderer> _horizontalHead;
    Handle<SpriteRenderer> _verticalHead;
    Handle<SceneObject> _logContainer;
    Handle<SceneObject> _animationContainer;
    Handle<SceneObject> _mask;
    DecreaseGradationAnimationSettings _slide;
    std::vector<ParticleContainerSettings> _containerSettings;
    std::vector<DirectionSettings> _directionSettings;

    Parts<BaseItemView> _parts;
    Orientation _orientation = Orientation::Horizontal;
    Direction _direction = Direction::Up;
    Sprite _partSprite;
    int _moveCoroutine = 0;
    /// Parts that are yet to slide out, parts that have since the view was taken, and those of them still held.
    int _gradationsToDecrease = 0;
    int _decreasedGradations = 0;
    int _partsToRemove = 0;
    /// The swing forward, with which a slide begins.
    bool _isInitialMove = false;
    bool _isMoving = false;
    float _moveTime = 0;
    float _targetPosition = 0;
    float _startPosition = 0;
};

}  // namespace hv::engine

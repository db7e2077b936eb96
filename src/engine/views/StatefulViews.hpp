#pragma once

#include "engine/base/GoalInfo.hpp"
#include "engine/model/ElementTypes.hpp"
#include "engine/views/ItemView.hpp"

namespace hv {
class WorldText;
}

namespace hv::engine {

/// A pooled effect object or flying item.
class PrefabItemView : public BaseItemView {
public:
    /// The name under which its pool keeps it.
    std::string PrefabName;
};

class AdditionalMovesView : public BaseItemView {
public:
    void SetAdditionalMovesCountText(std::string text);
    SceneObject& ParticlesContainer() const { return *_particlesContainer; }

    void Awake() override;

    /// additionalMovesCount, particlesContainer.
    static void Describe(Fields<AdditionalMovesView>& f);

private:
    Handle<WorldText> _additionalMovesCount;
    Handle<SceneObject> _particlesContainer;
};

class DiamondView : public BaseItemView {
public:
    void SetAnimation(std::string_view name) override;

    bool IsOpen = false;
};

/// The game's diamond, which neither shakes nor bounces.
class KestruneDiamondView : public DiamondView {
public:
    void SetAnimation(std::string_view name) override;
};

class GeneratorElementsView : public BaseItemView {
public:
    void SetAnimation(std::string_view name) override;
    void Cleanup() override;

    bool IsActive = true;
};

/// Holds both ends of a teleport, and shows one.
class TeleportView : public BaseItemView {
public:
    void SetMode(bool isEnter);
    void Awake() override;

    /// enter, exit.
    static void Describe(Fields<TeleportView>& f);

protected:
    void SetRenderersOrder(int delta) override;

private:
    Handle<Animator> _enter;
    Handle<Animator> _exit;
    Parts<ParticleSystem> _particles;
};

class DetonatorView : public ItemView, public ICustomGoalTargetView {
public:
    Vec3 TargetPosition() const override { return _cubesTargetPos->Position(); }
    Vec3 FinalScaleOfFlyingElement() const override { return {0.4f, 0.4f, 1}; }

    void SetMatchCounterValue(int value);
    void SetDetonatorSprite(Sprite sprite) { _detonatorIcon->sprite = std::move(sprite); }
    void SetDetonatorHandleSprite(Sprite sprite) { _detonatorHandleIcon->sprite = std::move(sprite); }
    /// One for each additional sprite; any other number changes nothing.
    void SetWallSprites(const std::vector<Sprite>& sprites);

    void Awake() override;

    /// matchCounter, detonatorIcon, detonatorHandleIcon, cubesTargetPos.
    static void Describe(Fields<DetonatorView>& f);

private:
    Handle<WorldText> _matchCounter;
    Handle<SpriteRenderer> _detonatorHandleIcon;
    Handle<SpriteRenderer> _detonatorIcon;
    Handle<SceneObject> _cubesTargetPos;
};

/// The neighbours that a piece of a billboard joins, as flags.
enum class BillboardConnections {
    None = 0,
    Left = 1,
    Right = 2,
    MiddleHorizontal = 3,
    Top = 4,
    TopLeft = 5,
    TopRight = 6,
    Bottom = 8,
    BottomLeft = 9,
    BottomRight = 10,
    MiddleVertical = 12,
};

class BillboardView : public BaseItemView {
public:
    using BaseItemView::SetSprite;
    /// Shows the piece that joins these neighbours.
    void SetSprite(BillboardConnections connections);
};

struct ColoredSprite {
    ElementColors color = ElementColors::Blue;
    Sprite progressBar;
};
HV_RECORD(ColoredSprite, (), (color, progressBar))

struct SpaceRocketDirectionData {
    Direction direction = Direction::Up;
    Vec3 angle{0};
    Vec3 position{0};
    bool flipX = false;
};
HV_RECORD(SpaceRocketDirectionData, (), (direction, angle, position, flipX))

class SpaceRocketView : public BaseItemView, public ICustomGoalTargetView {
public:
    Vec3 TargetPosition() const override { return _target->Position(); }
    Vec3 FinalScaleOfFlyingElement() const override { return _finalFillCubesScale; }

    using BaseItemView::SetColor;
    /// Draws one for `Rnd`; throws std::out_of_range for any other that is not one of the six.
    void SetColor(ElementColors color);
    void SetDirection(Direction direction);
    void RotateRocket(Vec3 position, Vec3 angle, bool flipX);
    /// The bar's height in its own units, from 0 to 1.
    void SetProgressBarValue(float value) { _progressBar->SetSize({_progressBar->Size().x, value}); }

    void Awake() override;

    /// progressBar, sprites, directions, container, target, finalFillCubesScale.
    static void Describe(Fields<SpaceRocketView>& f);

private:
    Handle<SpriteRenderer> _progressBar;
    std::vector<ColoredSprite> _sprites;
    std::vector<SpaceRocketDirectionData> _directions;
    Handle<SceneObject> _container;
    Handle<SceneObject> _target;
    Vec3 _finalFillCubesScale{0.4f, 0.4f, 1};
};

}  // namespace hv::engine

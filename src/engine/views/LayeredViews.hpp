#pragma once

#include <optional>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv {
class ParticleSystem;
}

namespace hv::engine {

/// Shows an element's layers by playing states whose names end in their count: Idle3, Destroy1.
class GradationElementBaseView : public BaseItemView {
public:
    void SetAnimation(std::string_view name) override;

    int Gradation = 0;

protected:
    std::string Numbered(std::string_view name) const { return std::string(name) + std::to_string(Gradation); }
};

class ButterflyView : public GradationElementBaseView {
public:
    void SetAnimation(std::string_view name) override;
};

class ColoredCrateView : public GradationElementBaseView {
public:
    /// The board gives these the sprites of the crate's colour.
    const Parts<SpriteRenderer>& AnimationSprites() const { return _animationSprites; }

    static void Describe(Fields<ColoredCrateView>& f);

private:
    Parts<SpriteRenderer> _animationSprites;
};

class FireworksView : public GradationElementBaseView {
public:
    const Parts<SpriteRenderer>& RocketsStartPositions() const { return _rocketsStartPositions; }

    static void Describe(Fields<FireworksView>& f);

private:
    Parts<SpriteRenderer> _rocketsStartPositions;
};

struct RotationAnimationData {
    float targetAngle = 0;
    float duration = 0;
    Curve ease;
};
HV_RECORD(RotationAnimationData, (), (targetAngle, duration, ease))

struct GradationRotationAnimation {
    std::optional<RotationAnimationData> destroyRotation;
    std::optional<RotationAnimationData> idleRotation;
};
HV_RECORD(GradationRotationAnimation, (), (destroyRotation, idleRotation))

/// Its levers turn, in a way of their own for each layer count, and fly off above the board with the last layer.
class GiantPinataView : public GradationElementBaseView {
public:
    void SetAnimation(std::string_view name) override;
    void Cleanup() override;
    void Awake() override;

    /// leversTransform, rotationData.
    static void Describe(Fields<GiantPinataView>& f);

protected:
    void SetRenderersOrder(int delta) override;

private:
    static constexpr int UpperSortingOrder = 1000;

    void PlayDestroy();
    void SetLeversLayer(SortingLayer layer, int additionalSortingOrder);
    GradationRotationAnimation Rotations() const;
    void RunRotation(const std::optional<RotationAnimationData>& animationData);

    Handle<SceneObject> _leversTransform;
    Parts<SpriteRenderer> _leversSprites;
    Parts<ParticleSystem> _particleSystemsRenderers;
    std::vector<GradationRotationAnimation> _rotationData;
    int _animationGradation = 0;
    bool _areLeversLifted = false;
};

class SuitcaseView : public GradationElementBaseView {
public:
    /// Takes the order as it is, and moves only the main sprite and the effects.
    void SetOrder(int order) override;
    void Awake() override;

    static void Describe(Fields<SuitcaseView>& f);

private:
    Parts<ParticleSystem> _destroyEffects;
};

class ClockView : public BaseItemView {
public:
    /// Clamped to 0 or 1.
    void SetGradation(int gradation);
    void SetAnimation(std::string_view name) override;

private:
    int _gradation = 0;
};

class BoxOfSweetsView : public BaseItemView {
public:
    /// One object for each layer.
    const Parts<SceneObject>& Gradations() const { return _gradations; }

    static void Describe(Fields<BoxOfSweetsView>& f);

private:
    Parts<SceneObject> _gradations;
};

/// A cover that shows the element inside it through its bars.
class CageView : public BaseItemView {
public:
    void SetPreviewElement(BaseItemView& previewElement);
    /// Destroys the preview.
    void DetachPreviewElement();

    void SetOrder(int order) override;
    /// The cage's logic names its states itself, with the count: a plain "Idle" is dropped.
    void SetAnimation(std::string_view name) override;
    void Cleanup() override;
    void Awake() override;

    /// previewContainer.
    static void Describe(Fields<CageView>& f);

private:
    Handle<SceneObject> _previewContainer;
    Handle<BaseItemView> _previewElement;
};

/// The pieces of the rim around a patch of clay. Each is the node of its name in the template.
enum class ClayTile {
    Left,
    Right,
    Top,
    Bottom,
    TopLeftCorner,
    TopRightCorner,
    BottomLeftCorner,
    BottomRightCorner,
    TopLeftHorizontal,
    TopLeftVertical,
    TopLeftAngle,
    TopRightHorizontal,
    TopRightVertical,
    TopRightAngle,
    BottomLeftHorizontal,
    BottomLeftVertical,
    BottomLeftAngle,
    BottomLeftTopAngle,
    BottomRightHorizontal,
    BottomRightVertical,
    BottomRightAngle,
    BottomRightTopAngle,
};
HV_ENUM(ClayTile, Left, Right, Top, Bottom, TopLeftCorner, TopRightCorner, BottomLeftCorner, BottomRightCorner,
        TopLeftHorizontal, TopLeftVertical, TopLeftAngle, TopRightHorizontal, TopRightVertical, TopRightAngle,
        BottomLeftHorizontal, BottomLeftVertical, BottomLeftAngle, BottomLeftTopAngle, BottomRightHorizontal,
        BottomRightVertical, BottomRightAngle, BottomRightTopAngle)

/// A cover with a hint of the element beneath it on top, and a rim that follows its neighbours.
class ClayView : public GradationElementBaseView {
public:
    /// The prefix of its idle and wrong-tap states: "Clay", "ClayEmpty" or "ClayAim".
    const std::string& GetType() const { return _type; }
    void SetType(std::string type) { _type = std::move(type); }

    /// Null when there is none.
    BaseItemView* PreviewElement() const { return _previewElement.Get(); }
    void SetPreviewElement(BaseItemView& elementView, ElementTypes type);
    /// Hands the preview over to the caller.
    BaseItemView* TakePreviewElement() { return std::exchange(_previewElement, nullptr).Get(); }

    bool IsTileVisible(ClayTile tile) const { return Tile(tile).ActiveSelf(); }
    void SetTileVisible(ClayTile tile, bool visible) { Tile(tile).SetActive(visible); }
    Vec3 TilePosition(ClayTile tile) const { return Tile(tile).Position(); }
    /// Hides them all.
    void DisableTile();

    void SetOrder(int order) override;
    void SetAnimation(std::string_view name) override;
    /// Destroys the preview, unless that belongs to a pool.
    void Cleanup() override;
    void Awake() override;

    /// previewContainer, type.
    static void Describe(Fields<ClayView>& f);

private:
    SceneObject& Tile(ClayTile tile) const { return *_tiles.at(static_cast<size_t>(tile)); }

    Handle<SceneObject> _previewContainer;
    Handle<BaseItemView> _previewElement;
    Parts<SceneObject> _tiles;
    std::string _type = "Clay";
};

}  // namespace hv::engine

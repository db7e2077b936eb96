#pragma once

#include <string>
#include <vector>

#include "contracts/map/MapNode.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace hv

namespace hv::map {

/// The sprites of a point's or an info point's progress.
struct MapStateSprites {
    Sprite locked, opened, passed;
};
HV_RECORD(MapStateSprites, (), (locked, opened, passed))

struct MapPointAnimations {
    std::string appear = "Dropped", showed = "Idle", hidden = "Hidden", open = "Locked";
};
HV_RECORD(MapPointAnimations, (), (appear, showed, hidden, open))

struct MapInfoPointAnimations {
    std::string dropped = "Dropped", idle = "Idle", hidden = "Hidden", locked = "Locked", newInfo = "NewInfo";
};
HV_RECORD(MapInfoPointAnimations, (), (dropped, idle, hidden, locked, newInfo))

struct MapPlayerAnimations {
    std::string _idle = "Idle", _fly = "Fly", _activate = "Activate";
};
HV_RECORD(MapPlayerAnimations, (), (_idle, _fly, _activate))

/// Marks the views that the map's pool reuses.
class IPoolableMapNodeView {
public:
    virtual ~IPoolableMapNodeView() = default;
};
/// Marks the views that a tap can hit.
class IClickableMapNodeView {
public:
    virtual ~IClickableMapNodeView() = default;
};

/// What the renderer needs of any view of a map node.
class IMapNodeView {
public:
    virtual ~IMapNodeView() = default;
    virtual const MapBounds& Bounds() const = 0;
    virtual void SetBounds(const MapBounds& bounds) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
};

/// The base of every view of a map node: it stands at the centre of its node's box.
class MapNodeView : public Component, public IMapNodeView {
public:
    const MapBounds& Bounds() const override { return _bounds; }
    void SetBounds(const MapBounds& bounds) override;
    bool IsActive() const override;
    void SetIsActive(bool active) override;

    /// bounds: the box's size, as authored.
    static void Describe(Fields<MapNodeView>& f);

protected:
    MapBounds _bounds;
};

class MapPointView final : public MapNodeView, public IPoolableMapNodeView, public IClickableMapNodeView {
public:
    using SpriteSet = MapStateSprites;
    using AnimationSet = MapPointAnimations;

    void SetText(const std::string& text);
    void SetSprite(const Sprite& sprite);
    void SetAnimationKey(const std::string& name);
    /// Fans the shown stars out on an arc above the point.
    void SetStarsCount(int count);
    void SetFirstAttemptMarkerEnabled(bool value);

    MapPoint::ViewStates State = MapPoint::ViewStates::Showed;
    const SpriteSet& Sprites() const { return _sprites; }
    const AnimationSet& Animations() const { return _animations; }
    const std::vector<Handle<SpriteRenderer>>& ActiveStars() const { return _activeStars; }
    const std::string& Text() const;

    static void Describe(Fields<MapPointView>& f);

private:
    Handle<Animator> _animator;
    Handle<SpriteRenderer> _renderer;
    Handle<WorldText> _text;
    std::vector<Handle<SpriteRenderer>> _stars;
    SpriteSet _sprites;
    AnimationSet _animations;
    float _starsRotationOriginZ = 0;
    int _arcAngle = 20;
    /// The stars' distance from the point's centre, in world units.
    float _starsRadius = 0.62f;
    Handle<SceneObject> _firstAttemptView;
    std::vector<Handle<SpriteRenderer>> _activeStars;
};

class MapInfoPointView final : public MapNodeView, public IPoolableMapNodeView, public IClickableMapNodeView {
public:
    using SpriteSet = MapStateSprites;
    using AnimationKeys = MapInfoPointAnimations;

    void SetAnimationKey(const std::string& name);
    void SetSprite(const Sprite& sprite);
    const SpriteSet& Sprites() const { return _sprites; }
    const AnimationKeys& Keys() const { return _animationKeys; }

    MapInfoPoint::States State = MapInfoPoint::States::None;
    std::vector<MapVector3Meta> ShapePoints;
    Vec3 EpisodeOffset{0};

    static void Describe(Fields<MapInfoPointView>& f);

private:
    Handle<Animator> _animator;
    Handle<SpriteRenderer> _renderer;
    SpriteSet _sprites;
    AnimationKeys _animationKeys;
};

class MapChestView final : public MapNodeView, public IPoolableMapNodeView, public IClickableMapNodeView {
public:
    void SetSprite(const Sprite& sprite);
    void SetRendererEnabled(bool enabled);
    void SetAnimationOffset(float seconds);
    const Sprite& GoldenSprite() const { return _goldenSprite; }
    const Sprite& SilverSprite() const { return _silverSprite; }
    const Sprite& WoodSprite() const { return _woodSprite; }

    static void Describe(Fields<MapChestView>& f);

private:
    Handle<SpriteRenderer> _baseSpriteRenderer;
    Handle<Animator> _animator;
    Sprite _goldenSprite, _silverSprite, _woodSprite;
};

class MapPlayerView final : public MapNodeView, public IPoolableMapNodeView {
public:
    using AnimationKeys = MapPlayerAnimations;

    /// Resets the three triggers, then sets the one given.
    void SetAnimationKey(const std::string& name);
    void SetIsPsEnabled(bool enabled);
    /// Shows the player's picture, or the fallback without one.
    void SetSprite(const Sprite& sprite);
    const AnimationKeys& Keys() const { return _animationKeys; }

    MapPlayer::ViewStates State = MapPlayer::ViewStates::None;

    static void Describe(Fields<MapPlayerView>& f);

private:
    Handle<Animator> _animator;
    Handle<SpriteRenderer> _socialIconRenderer;
    Handle<SceneObject> _socialIconObject;
    Handle<SceneObject> _fallbackIconObject;
    Handle<SceneObject> _psObject;
    AnimationKeys _animationKeys;
};

class MapEpisodeCaptionView final : public MapNodeView, public IPoolableMapNodeView {
public:
    void Awake() override;
    void SetHeadEnabled(bool value);
    /// A term "Category/KEY" of the localisation, or empty; shown in the current language, and again when it changes.
    void SetTitleText(const std::string& term, bool isEnable);
    void SetTextWithForceUpdate(const std::string& term, bool isEnable);

    static void Describe(Fields<MapEpisodeCaptionView>& f);

private:
    void ShowTerm();

    Handle<SceneObject> _headObject;
    Handle<WorldText> _textMesh;
    std::string _term;
};

/// An episode's backdrop: sky, ground, skyline, path and landmarks, as one tree.
class MapEpisodeView final : public MapNodeView {
public:
    static void Describe(Fields<MapEpisodeView>& f);
};

/// A landmark or ornament authored inside an episode's backdrop; it becomes a node of its own.
class MapDecorationView final : public MapNodeView {
public:
    static void Describe(Fields<MapDecorationView>& f);
};

class MapRoyalRushHeadView final : public MapNodeView, public IPoolableMapNodeView {
public:
    static void Describe(Fields<MapRoyalRushHeadView>& f);
};

}  // namespace hv::map

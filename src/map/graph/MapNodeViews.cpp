/*
 * Applies a map node's state to its scene object: sprites, animations, texts and stars. Each view
 * builds on MapNodeView, which holds the box and moves the object to its centre; the setters then
 * pass values on to the renderers, animators and objects named in Describe. Most of those parts
 * are optional, and a setter that finds its handle empty skips that part. The episode caption also
 * keeps its term, so that a change of language can translate it again without a new call.
 */
#include "map/graph/MapNodeViews.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"
#include "ui/language/TextTable.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::map {

using ui::SetActive;

namespace {

// A state name that the animator lacks is ignored, so the current animation goes on.
void PlayIfKnown(const Handle<Animator>& animator, const std::string& state) {
    if (animator && animator->HasState(state)) animator->Play(state);
}

// Text() returns a reference, so its empty result needs an object that outlives the call.
const std::string NoText;

}  // namespace

// Box and object move together here; changing the centre in any other way would leave the object
// behind.
void MapNodeView::SetBounds(const MapBounds& bounds) {
    _bounds = bounds;
    Object().SetPosition(bounds.Center);
}

bool MapNodeView::IsActive() const { return Object().ActiveSelf(); }

void MapNodeView::SetIsActive(bool active) {
    if (Object().ActiveSelf() != active) Object().SetActive(active);
}

void MapNodeView::Describe(Fields<MapNodeView>& f) {
    // Only the half-size is written: a size of 4 gives an extent of 2, while the centre stays as
    // it was until SetBounds.
    f(
        "size", [](const MapNodeView& view) { return Vec3(view._bounds.Size()); },
        [](MapNodeView& view, Vec3 size) { view._bounds.Extents = size * 0.5f; });
}

void MapPointView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

const std::string& MapPointView::Text() const { return _text ? _text->GetText() : NoText; }

void MapPointView::SetSprite(const Sprite& sprite) {
    if (_renderer) _renderer->sprite = sprite;
}

void MapPointView::SetAnimationKey(const std::string& name) { PlayIfKnown(_animator, name); }

// Works in two passes, since the angles depend on how many stars are shown in the end. A count of
// zero or less hides them all, and one above the number of slots shows them all.
void MapPointView::SetStarsCount(int count) {
    _activeStars.clear();
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        const Handle<SpriteRenderer>& star = _stars[i];
        // An empty slot still uses up its index: with slot 1 empty, a count of 2 shows slot 0
        // alone.
        if (!star) continue;
        const bool shown = i < count;
        if (star->IsEnabled() != shown) star->SetEnabled(shown);
        if (shown) _activeStars.push_back(star);
    }
    const int n = static_cast<int>(_activeStars.size());
    for (int i = 0; i < n; ++i) {
        // Centres the fan on the origin angle. With three stars, a step of 20 and an origin of 0,
        // the angles are 20, 0 and -20; a single star gets 0 and stands straight above.
        const float degrees =
            static_cast<float>(_arcAngle) * (n - 1) * 0.5f - _starsRotationOriginZ - static_cast<float>(i * _arcAngle);
        SceneObject& star = _activeStars[i]->Object();
        star.SetLocalRotation(degrees);
        const float radians = glm::radians(degrees);
        // Positive angles lean left: 20 degrees at radius 0.62 gives about (-0.21, 0.58).
        star.SetLocalPosition(Vec2(-std::sin(radians), std::cos(radians)) * _starsRadius);
    }
}

void MapPointView::SetFirstAttemptMarkerEnabled(bool value) {
    // Without a marker the point's own sprite must stay visible, so the renderer is left alone.
    if (!_firstAttemptView) return;
    SetActive(_firstAttemptView, value);
    if (_renderer) _renderer->SetEnabled(!value);
}

// The list of active stars is left out, as SetStarsCount rebuilds it.
void MapPointView::Describe(Fields<MapPointView>& f) {
    f.Base<MapNodeView>();
    f("animator", &MapPointView::_animator);
    f("renderer", &MapPointView::_renderer);
    f("text", &MapPointView::_text);
    f("stars", &MapPointView::_stars);
    f("sprites", &MapPointView::_sprites);
    f("animations", &MapPointView::_animations);
    f("starsRotationOriginZ", &MapPointView::_starsRotationOriginZ);
    f("arcAngle", &MapPointView::_arcAngle);
    f("starsRadius", &MapPointView::_starsRadius);
    f("firstAttemptView", &MapPointView::_firstAttemptView);
}

// The name is a trigger here, not a state as in MapPointView.
void MapInfoPointView::SetAnimationKey(const std::string& name) {
    if (_animator) _animator->SetTrigger(name);
}

void MapInfoPointView::SetSprite(const Sprite& sprite) {
    if (_renderer) _renderer->sprite = sprite;
}

void MapInfoPointView::Describe(Fields<MapInfoPointView>& f) {
    f.Base<MapNodeView>();
    f("animator", &MapInfoPointView::_animator);
    f("renderer", &MapInfoPointView::_renderer);
    f("sprites", &MapInfoPointView::_sprites);
    f("animationKeys", &MapInfoPointView::_animationKeys);
}

void MapChestView::SetSprite(const Sprite& sprite) {
    if (_baseSpriteRenderer) _baseSpriteRenderer->sprite = sprite;
}

void MapChestView::SetRendererEnabled(bool enabled) {
    if (_baseSpriteRenderer) _baseSpriteRenderer->SetEnabled(enabled);
}

void MapChestView::SetAnimationOffset(float seconds) {
    if (_animator) _animator->Advance(seconds);
}

void MapChestView::Describe(Fields<MapChestView>& f) {
    f.Base<MapNodeView>();
    f("baseSpriteRenderer", &MapChestView::_baseSpriteRenderer);
    f("animator", &MapChestView::_animator);
    f("goldenSprite", &MapChestView::_goldenSprite);
    f("silverSprite", &MapChestView::_silverSprite);
    f("woodSprite", &MapChestView::_woodSprite);
}

void MapPlayerView::SetAnimationKey(const std::string& name) {
    if (!_animator) return;
    // Clears requests from earlier calls, so that they can't compete with the new one. Only these
    // three keys are reset; a trigger of another name would not be cleared here.
    for (const std::string* key : {&_animationKeys._idle, &_animationKeys._fly, &_animationKeys._activate})
        _animator->ResetTrigger(*key);
    _animator->SetTrigger(name);
}

void MapPlayerView::SetIsPsEnabled(bool enabled) { SetActive(_psObject, enabled); }

// An empty sprite leaves the old picture in the renderer but hides its object, so the two icon
// objects are never both switched on.
void MapPlayerView::SetSprite(const Sprite& sprite) {
    if (_socialIconRenderer && sprite) _socialIconRenderer->sprite = sprite;
    SetActive(_socialIconObject, static_cast<bool>(sprite));
    SetActive(_fallbackIconObject, !sprite);
}

void MapPlayerView::Describe(Fields<MapPlayerView>& f) {
    f.Base<MapNodeView>();
    f("animator", &MapPlayerView::_animator);
    f("socialIconRenderer", &MapPlayerView::_socialIconRenderer);
    f("socialIconObject", &MapPlayerView::_socialIconObject);
    f("fallbackIconObject", &MapPlayerView::_fallbackIconObject);
    f("psObject", &MapPlayerView::_psObject);
    f("animationKeys", &MapPlayerView::_animationKeys);
}

void MapEpisodeCaptionView::SetHeadEnabled(bool value) { SetActive(_headObject, value); }

void MapEpisodeCaptionView::Awake() { ui::TextTable::Changed().Add(this, &MapEpisodeCaptionView::ShowTerm); }

void MapEpisodeCaptionView::SetTitleText(const std::string& term, bool isEnable) {
    // Stored before the check for a text, and kept even when the title is disabled, as ShowTerm
    // reads it on each change of language.
    _term = term;
    if (!_textMesh) return;
    ShowTerm();
    SetActive(Handle<SceneObject>(&_textMesh->Object()), isEnable);
}

// Splits at the first slash, so "A/B/C" means key "B/C" in category "A". A term without a slash,
// or with an unknown category, is shown unchanged; an empty term gives an empty text.
void MapEpisodeCaptionView::ShowTerm() {
    if (!_textMesh) return;
    const size_t slash = _term.find('/');
    const auto category = ParseEnum<game::LocalesCategory>(_term.substr(0, slash));
    _textMesh->SetText(slash == _term.npos || !category ? _term
                                                        : ui::TextTable::Translate(_term.substr(slash + 1), *category));
}

// SetTitleText rewrites the text even for an unchanged term, so forcing needs no extra step.
void MapEpisodeCaptionView::SetTextWithForceUpdate(const std::string& term, bool isEnable) {
    SetTitleText(term, isEnable);
}

void MapEpisodeCaptionView::Describe(Fields<MapEpisodeCaptionView>& f) {
    f.Base<MapNodeView>();
    f("headObject", &MapEpisodeCaptionView::_headObject);
    f("textMesh", &MapEpisodeCaptionView::_textMesh);
}

void MapEpisodeView::Describe(Fields<MapEpisodeView>& f) { f.Base<MapNodeView>(); }
void MapDecorationView::Describe(Fields<MapDecorationView>& f) { f.Base<MapNodeView>(); }
void MapRoyalRushHeadView::Describe(Fields<MapRoyalRushHeadView>& f) { f.Base<MapNodeView>(); }

HV_COMPONENT(MapPointView);
HV_COMPONENT(MapInfoPointView);
HV_COMPONENT(MapChestView);
HV_COMPONENT(MapPlayerView);
HV_COMPONENT(MapEpisodeCaptionView);
HV_COMPONENT(MapEpisodeView);
HV_COMPONENT(MapDecorationView);
HV_COMPONENT(MapRoyalRushHeadView);

}  // namespace hv::map

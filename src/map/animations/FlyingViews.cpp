/*
 * Views that pass calls on to the scene parts bound to them in Describe, where just the main
 * renderer and the text are marked as required. Each access checks its part first: without it a
 * setter does nothing and a getter returns an empty value or false.
 */
#include "map/animations/FlyingViews.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"

namespace hv::map {

namespace {

void SetObjectActive(const Handle<SceneObject>& object, bool active) {
    // An object already in the wanted state is left alone, so repeated calls do not set it again.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// The getters return references, so their fallbacks need static lifetime; a temporary would
// dangle.
const Sprite NoSprite;
const std::string NoText;

}  // namespace

const Sprite& SpriteView::GetSprite() const { return _mainRenderer ? _mainRenderer->sprite : NoSprite; }

void SpriteView::SetSprite(const Sprite& sprite) {
    // The basic and blurred sprites stay as they were, so a caller can switch between them through
    // this setter.
    if (_mainRenderer) _mainRenderer->sprite = sprite;
}

bool SpriteView::IsBackEnabled() const { return _backRenderer && _backRenderer->IsEnabled(); }

void SpriteView::SetIsBackEnabled(bool enabled) {
    if (_backRenderer) _backRenderer->SetEnabled(enabled);
}

void SpriteView::SetHighlightEnabled(bool enabled) { SetObjectActive(_highlightEffect, enabled); }
void SpriteView::SetSplashEffectEnabled(bool enabled) { SetObjectActive(_splashEffect, enabled); }

void SpriteView::Describe(Fields<SpriteView>& f) {
    f("mainRenderer", &SpriteView::_mainRenderer).Required();
    f("backRenderer", &SpriteView::_backRenderer);
    f("basicSprite", &SpriteView::_basicSprite);
    f("blurSprite", &SpriteView::_blurSprite);
    f("highlightEffect", &SpriteView::_highlightEffect);
    f("splashEffect", &SpriteView::_splashEffect);
}

const std::string& IndicatorView::Text() const { return _text ? _text->GetText() : NoText; }

void IndicatorView::SetText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void IndicatorView::Describe(Fields<IndicatorView>& f) { f("text", &IndicatorView::_text).Required(); }

HV_COMPONENT(SpriteView);
HV_COMPONENT(IndicatorView);

}  // namespace hv::map

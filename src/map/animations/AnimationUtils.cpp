#include "map/animations/AnimationUtils.hpp"

#include <algorithm>

#include "contracts/map/MapConsts.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"

namespace hv::map {

// ---- The screen ----

Vec2 ScreenAnimationUtils::CalculateScreenContainerPosition(int slot, int totalSlots) {
    return CalculateScreenContainerPosition(slot, totalSlots, MapConsts::ScreenContainerSize);
}

Vec2 ScreenAnimationUtils::CalculateScreenContainerPosition(int slot, int totalSlots, float customContainerSize) {
    const float divisions = totalSlots < 2 ? 2.f : static_cast<float>(totalSlots + 1);
    return {-customContainerSize / 2 + customContainerSize / divisions * static_cast<float>(slot + 1), 0};
}

Vec3 ScreenAnimationUtils::ConvertCanvasToWorldScale(Vec2 sizeDelta, Vec3 canvasScale) {
    return {sizeDelta.x * canvasScale.x, sizeDelta.y * canvasScale.y, sizeDelta.y * canvasScale.z};
}

Vec2 ScreenAnimationUtils::CalculateScreenCenterPoint() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
}

Vec2 ScreenAnimationUtils::CalculateScreenFooterPoint() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) / 3};
}

// ---- Small views ----

namespace {

void SetObjectActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

const Sprite NoSprite;
const std::string NoText;

}  // namespace

const Sprite& SpriteView::GetSprite() const { return _mainRenderer ? _mainRenderer->sprite : NoSprite; }

void SpriteView::SetSprite(const Sprite& sprite) {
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

#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"
#include "ui/widgets/ViewUpdateController.hpp"

namespace hv {
class SpriteRenderer;
class WorldText;
}  // namespace hv

namespace hv::map {

using ui::ChangeValueAnimator;
using ui::LerpHelper;
using ui::ViewUpdateController;

/// Where a flying object starts or ends: a position and a scale on the plane.
struct AnimatedObjectState {
    Vec2 Position{0};
    Vec2 Scale{1};
};

/// Places of the fly-outs on the screen.
struct ScreenAnimationUtils {
    /// Slot `slot` of `totalSlots`, spread evenly over a row centred on 0.
    static Vec2 CalculateScreenContainerPosition(int slot, int totalSlots);
    static Vec2 CalculateScreenContainerPosition(int slot, int totalSlots, float customContainerSize);
    static Vec3 ConvertCanvasToWorldScale(Vec2 sizeDelta, Vec3 canvasScale);
    /// In screen pixels.
    static Vec2 CalculateScreenCenterPoint();
    static Vec2 CalculateScreenFooterPoint();
};

/// A flying picture: its sprite with a back, a plain and a blurred look, a highlight and a splash.
class SpriteView final : public Component {
public:
    const Sprite& GetSprite() const;
    void SetSprite(const Sprite& sprite);
    bool IsBackEnabled() const;
    void SetIsBackEnabled(bool enabled);
    const Sprite& BasicSprite() const { return _basicSprite; }
    const Sprite& BlurSprite() const { return _blurSprite; }
    void SetHighlightEnabled(bool enabled);
    void SetSplashEffectEnabled(bool enabled);

    static void Describe(Fields<SpriteView>& f);

private:
    Handle<SpriteRenderer> _mainRenderer;
    Handle<SpriteRenderer> _backRenderer;
    Sprite _basicSprite;
    Sprite _blurSprite;
    Handle<SceneObject> _highlightEffect;
    Handle<SceneObject> _splashEffect;
};

/// A label that flies with a reward.
class IndicatorView final : public Component {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    Handle<WorldText> TextComponent() const { return _text; }

    static void Describe(Fields<IndicatorView>& f);

private:
    Handle<WorldText> _text;
};

}  // namespace hv::map

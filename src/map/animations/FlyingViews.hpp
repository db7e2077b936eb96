#pragma once

#include <string>

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class SpriteRenderer;
class WorldText;
}  // namespace hv

// The small views that the fly-outs of rewards are made of.
namespace hv::map {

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

    static void Describe(Fields<IndicatorView>& f);

private:
    Handle<WorldText> _text;
};

}  // namespace hv::map

#pragma once

#include <functional>

#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class SpriteRenderer;
class WorldText;
}  // namespace hv

namespace hv::map {

struct LerpHelper {
    /// The share of the way from start to end that the game clock has passed, from 0 to 1.
    static float CalculateTimeLerpFactor(double startTime, double endTime);
};

/// Counts an integer from one value to another over a time, on its owner's ticks.
class ChangeValueAnimator {
public:
    enum class AnimatorState { Setup, Run, Finish };
    using UpdateCallback = std::function<void(int)>;
    using DoneCallback = std::function<void()>;

    void SetCallbacks(UpdateCallback onUpdateCallback, DoneCallback onDoneCallback);
    void Animate(int from, int to, float duration);
    /// Starts the time again from now; the values stay.
    void ChargeTimer();
    void OnTick();
    /// Jumps to the target and reports it, without the done callback.
    void Complete();
    void Dispose();

    AnimatorState State() const { return _state; }
    int Value() const { return _value; }

private:
    int _from = 0;
    int _to = 0;
    int _value = 0;
    float _duration = 0;
    double _startTime = 0;
    double _endTime = 0;
    UpdateCallback _onUpdateCallback;
    DoneCallback _onDoneCallback;
    AnimatorState _state = AnimatorState::Setup;
};

/// Shows a changing number at once or by counting towards it.
class ViewUpdateController {
public:
    enum class UpdateMode { Instant, Incremental };
    static constexpr float DefaultAnimationDuration = 1.0f;

    ViewUpdateController(std::function<void(int)> onInstantUpdate, std::function<void(int)> onIncrementalUpdate);

    void SetValue(int newValue, UpdateMode mode, float duration = DefaultAnimationDuration);
    void OnTick() { _animator.OnTick(); }
    int Value() const { return _value; }

private:
    ChangeValueAnimator _animator;
    std::function<void(int)> _onInstantUpdate;
    int _value = 0;
};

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

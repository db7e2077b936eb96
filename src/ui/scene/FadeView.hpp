#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Image;
}

namespace hv::ui {

/// A full-screen image that darkens the screen and, while it is dark, takes the taps.
class FadeView final : public Component, public IClickHandler, public IPressHandler {
public:
    /// An override counts only between 0 and 1.
    static constexpr float NoOverride = -1;

    static float GetTransparency(float defaultTransparency, float overrideTransparency);
    /// Without an override, half the default.
    static float GetDuration(float defaultDuration, float overrideDuration);

    /// Both first complete a running fade. With `force` they end at once.
    void FadeIn(bool force, float overrideDuration = NoOverride, float overrideTransparency = NoOverride);
    void FadeOut(bool force, float overrideDuration = NoOverride, float overrideTransparency = NoOverride);
    void CompletePreviousAnimation() { std::exchange(_tweener, {}).Complete(); }

    /// The image's alpha.
    float Transparency() const;
    void SetTransparency(float alpha);
    bool IsRaycastTarget() const;
    void SetIsRaycastTarget(bool catchesTaps);

    OneListener<> OnClickedEvent;
    OneListener<> OnAnimationCompleteEvent;
    /// Taps are swallowed without being reported.
    bool IsBlockInput = false;
    bool IsFaded = false;

    void OnPointerClick(const PointerEvent& event) override;

    /// image, transparency, duration.
    static void Describe(Fields<FadeView>& f);

private:
    void Animate(bool force, float overrideDuration, float alpha, Callback onComplete);
    void OnFadedIn();
    void OnFadedOut();

    Handle<Image> _image;
    float _transparency = 0.67f;
    float _duration = 0.5f;
    Tween _tweener;
};

}  // namespace hv::ui

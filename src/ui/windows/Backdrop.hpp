#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Animator;
class Button;
class Image;
class RawImage;
}  // namespace hv

namespace hv::ui {

/// Draws what is behind pop-ups: a blurred snapshot of everything under its canvas, and a dark layer that fades.
/// A size is a PopupAnimation as a number.
class BakeMaterialComponent final : public Component {
public:
    /// The animator's states; empty for an unknown size.
    static std::string_view GetShowAnimation(int size);
    static std::string_view GetHideAnimation(int size);

    void ShowDarkBackgroundWithFade(int popupSize);
    void HideDarkBackgroundWithFade(int popupSize);
    /// The last event of a hide clip. It does nothing when a show has started since.
    void HideAnimationEnd();

    void BakeBlur();
    void ShowBlur();
    void HideBlur();
    void ShowDarkBackground();
    void HideDarkBackground();
    void ShowComponent() { Object().SetActive(true); }
    void HideComponent() { Object().SetActive(false); }

    void OnDisable() override { StopAllRoutines(); }

    /// snapshot, dark, animator.
    static void Describe(Fields<BakeMaterialComponent>& f);

private:
    void Fade(std::string_view state);
    Routine Bake();
    void TakeSnapshot();

    Handle<RawImage> _sourceImage;
    Handle<Image> _darkBackground;
    Handle<Animator> _darkBackgroundAnimator;
    bool _isShowAnimation = false;
};

/// The one backdrop of the scene, as windows and its manager see it.
class BlurComponent final : public Component {
public:
    BakeMaterialComponent& BakeComponent() const { return *_bakeMaterialComponent; }
    void Show() { BakeComponent().ShowComponent(); }
    void Hide() { BakeComponent().HideComponent(); }

    OneListener<> BACKGROUND_CLICK;

    void OnEnable() override;
    void OnDisable() override;

    /// bake, button.
    static void Describe(Fields<BlurComponent>& f);

private:
    Handle<BakeMaterialComponent> _bakeMaterialComponent;
    Handle<Button> _darkBackgroundButton;
};

}  // namespace hv::ui

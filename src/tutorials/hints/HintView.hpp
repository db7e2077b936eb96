#pragma once

#include <vector>

#include "contracts/tutorials/IHintManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Animator;
class Button;
class ITimer;
class Text;
}  // namespace hv
namespace hv::game {
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::shell {
class IUILayers;
class ImageOverride;
}  // namespace hv::shell

namespace hv::tutorials {

/// A short message over any screen, which shows and hides with its template's clips "Show" and "Hide".
class HintView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    SceneObject* Container() const { return _container.Get(); }
    void SetTitleLabel(const std::string& text);
    void SetIconAsyncSprites(const std::vector<shell::AsyncSpritePtr>& sprites);
    void SetAdditionalText(const std::string& text);
    void StartShow();
    void StartHide();
    /// Called by the ends of the clips.
    void OnShowAnimationComplete() { SHOW_ANIMATION_END.Invoke(); }
    void OnHideAnimationComplete() { HIDE_ANIMATION_END.Invoke(); }

    OneListener<> SHOW_ANIMATION_END;
    OneListener<> HIDE_ANIMATION_END;
    OneListener<> closeClick;

    /// title, animator, closeButton, container, icons, additionalText; the methods OnShowAnimationComplete and
    /// OnHideAnimationComplete.
    static void Describe(Fields<HintView>& f);

private:
    void OnCloseClick() { closeClick.Invoke(); }

    Handle<Text> _title;
    Handle<Animator> _showHideAnimator;
    Handle<Button> _closeButton;
    Handle<SceneObject> _container;
    std::vector<Handle<shell::ImageOverride>> _iconImages;
    Handle<Text> _additionalText;
};

/// Shows one hint's data, and hides it when its time has run out or it is tapped, if it may be.
class HintMediator final : public shell::MediatorOf<HintView> {
public:
    void SetData(HintData data) { _data = std::move(data); }
    const HintData& Data() const { return _data; }

    void Mediate() override;
    void UnMediate() override;

    /// The height that the hint's container takes for each position; none for another.
    static std::optional<float> HeightOf(PopupPosition position);

    OneListener<> HideAnimationEnd;

private:
    void OnTick();
    void Hide();
    void OnCloseClick();
    void OnViewHidden() { HideAnimationEnd.Invoke(); }
    /// Stands the bubble over the point of `HintData::pointAt`, its tail on it.
    static void PointAt(HintView& view, SceneObject& layer, Vec2 screenPoint);

    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<shell::IUILayers> _uiLayers{this};
    Inject<ITimer> _timer{this};
    HintData _data;
    double _endTime = 0;
};

}  // namespace hv::tutorials

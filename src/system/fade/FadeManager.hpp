#pragma once

#include "contracts/shell/Initialization.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Canvas;
}
namespace hv::ui {
class FadeComponent;
class TutorialCameraComponent;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::system {

/// Dims the screen through the scene's fade overlay, and lifts the kept targets above it with canvases of their own.
class FadeManager final : public IFadeManager, public game::IInitializeManager, public Tracked {
public:
    static constexpr float Rest = -1;

    void Init() override;

    float OverrideTransparency() const override { return _overrideTransparency; }
    void SetOverrideTransparency(float value) override { _overrideTransparency = value; }
    float OverrideDuration() const override { return _overrideDuration; }
    void SetOverrideDuration(float value) override { _overrideDuration = value; }
    bool IsBlockInput() const override { return _isBlockInput; }
    void SetIsBlockInput(bool value) override { _isBlockInput = value; }
    bool IsForce() const override { return _isForce; }
    void SetIsForce(bool value) override { _isForce = value; }

    void Fade(const std::vector<ui::UILinkKey>& keys) override;
    void UnFade() override;
    bool IsLifted(ui::UILinkKey key) const override;

private:
    void ResetSettings();
    void OnClickedCallback();
    void OnAnimationCompleteCallback();

    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<ui::FadeComponent> _fadeComponent{this};
    Inject<ui::TutorialCameraComponent> _tutorialCameraComponent{this};
    /// What Fade added to the targets, for UnFade to take away.
    std::vector<Handle<Canvas>> _fadeCanvases;
    /// The keys that Fade kept bright since the last UnFade.
    std::vector<ui::UILinkKey> _liftedKeys;
    bool _isBlockInput = false;
    bool _isForce = false;
    float _overrideTransparency = Rest;
    float _overrideDuration = Rest;
};

}  // namespace hv::system

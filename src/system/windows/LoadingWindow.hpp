#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ITimer;
}
namespace hv::game {
class IFontManager;
class IIconService;
}  // namespace hv::game
namespace hv::shell {
class ImageOverride;
class IPrefabManager;
}  // namespace hv::shell

namespace hv::system {

/// The full-screen loading pop-up: a tip, an optional decoration and extra tip, and the loading word.
class LoadingView final : public ui::GameWindowView {
public:
    void SetLoadingText(std::string text);
    void SetLoadingTextPoints(std::string text);
    void SetLoadingTextPointsActive(bool isActive);
    void SetLoadingTextActive(bool isActive);
    void SetLoadingTextSprite(shell::AsyncSpritePtr sprite);
    void SetDecorActive(bool isActive);
    void SetAdditionalTipText(std::string text);
    SceneObject* TipsContainer() const { return _tipsContainer.Get(); }

    static void Describe(Fields<LoadingView>& f);

protected:
    std::string_view ShowAnimationName() const override { return "Show"; }
    std::string_view HideAnimationName() const override { return "Hide"; }

private:
    Handle<Text> _loadingText;
    Handle<Text> _additionalTipText;
    Handle<SceneObject> _additionalTip;
    Handle<SceneObject> _decor;
    Handle<Text> _loadingTextPoints;
    Handle<SceneObject> _tipsContainer;
    Handle<SceneObject> _loadingTextContainer;
    Handle<SceneObject> _loadingTextSpriteContainer;
    Handle<shell::ImageOverride> _loadingTextSprite;
};

/// Plays no pop-up sounds and follows no change of language.
class LoadingMediator final : public ui::WindowMediatorOf<LoadingView, LoadingWindowData> {
public:
    static std::shared_ptr<LoadingWindowData> SampleData(IInjector&);
    /// The default tips rotate across openings, for the whole run.
    static int Counter();

    void ShowStart() override;
    void HideEnd() override;

    /// In place of the loading word while not empty; a notice stands without the dots.
    void SetCaption(std::string caption, bool isNotice);

private:
    void OnTick();
    void DrawLoading();
    void OnTipLoaded(shell::PrefabResult& result);
    void ClearTips();

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<game::IFontManager> _fontManager{this};
    Inject<game::IIconService> _iconService{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<ITimer> _timer{this};
    int _ticks = 0;
    std::string _caption;
    bool _isNotice = false;
    /// The language writes the loading word as a picture.
    bool _isPictured = false;
};

}  // namespace hv::system

#pragma once

#include <deque>
#include <optional>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/widgets/DiscreteText.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ITimer;
}
namespace hv::game {
class IIconService;
}
namespace hv::services {
class ITutorialAnalyticsManager;
}
namespace hv::shell {
class ImageOverride;
class IPrefabManager;
}  // namespace hv::shell

namespace hv::game {
class IFontManager;
}

namespace hv::system {

/// The loading word with one to three dots, which change every 15 frames.
std::string LoadingDots(int ticks);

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

using ui::DiscreteText;

/// The mascot beside a speech box that types one message, and a button to go on.
class DiscreteMessageView : public ui::GameWindowView {
public:
    std::string MessageText() const;
    void SetMessageText(std::string text);
    void SetCharacterNameText(std::string text);
    bool ContinueButtonInteractable() const;
    void SetContinueButtonInteractable(bool isInteractable);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }
    void SetPlayButtonText(std::string text);

    OneListener<> CONTINUE;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<DiscreteMessageView>& f);

protected:
    std::string_view ShowAnimationName() const override { return "Show"; }
    std::string_view HideAnimationName() const override { return "Hide"; }

private:
    void OnContinue() { CONTINUE.Invoke(); }

    Handle<Text> _messageText;
    Handle<Text> _characterNameText;
    Handle<SceneObject> _characterContainer;
    Handle<Button> _continueButton;
};

/// The base of the mascot's message windows; the derived one gives the message.
class DiscreteMessageMediatorBase : public ui::BaseWindowMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    void Back(bool) override {}

protected:
    virtual int GetCharactersCountInPage() const { return -1; }
    virtual std::string GetDiscreteMessageText() const = 0;
    virtual void OnContinue();
    DiscreteMessageView& MessageView() const { return *View().As<DiscreteMessageView>(); }
    std::string Localize(std::string_view key) const;

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<game::ISoundManager> _soundManager{this};

private:
    void OnTick();
    /// The name, the button and the message, the message typed again from its start in the current language.
    void UpdateLocales();

    Inject<ITimer> _timer{this};
    Inject<level::ICharacterManager> _characterManager{this};
    std::deque<std::string> _messageQueue;
    std::optional<DiscreteText> _discreteText;
};

template <class TView, class TData = ui::WindowData>
using DiscreteMessageMediator = ui::WindowMediatorOf<TView, TData, DiscreteMessageMediatorBase>;

class WelcomeMessageView final : public DiscreteMessageView {
public:
    static void Describe(Fields<WelcomeMessageView>& f) { f.Base<DiscreteMessageView>(); }
};

/// The mascot's greeting at the very first start; its button starts the first level, which closes it.
class WelcomeMessageMediator final : public DiscreteMessageMediator<WelcomeMessageView, WelcomeMessageData> {
public:
    static std::shared_ptr<WelcomeMessageData> SampleData(IInjector&);
    void Close(bool byIconClick = false) override;

protected:
    int GetCharactersCountInPage() const override { return 150; }
    std::string GetDiscreteMessageText() const override { return Localize("TXT_META_TUTORIAL"); }

private:
    Inject<services::ITutorialAnalyticsManager> _tutorialAnalytics{this};
    bool _isDone = false;
};

class EpisodeCompletedView final : public DiscreteMessageView {
public:
    static void Describe(Fields<EpisodeCompletedView>& f) { f.Base<DiscreteMessageView>(); }
};

/// The mascot says that a new city is open; the new-city flow waits for it to close.
class EpisodeCompletedMediator final : public DiscreteMessageMediator<EpisodeCompletedView> {
public:
    static std::shared_ptr<ui::WindowData> SampleData(IInjector&) { return std::make_shared<ui::WindowData>(); }

protected:
    std::string GetDiscreteMessageText() const override { return Localize("TXT_NEW_EPISODE"); }
};

/// The loading caption of the start screen.
class WelcomeScreenView final : public Component {
public:
    std::string LoadingText() const;
    void SetLoadingText(std::string text);
    void SetLoadingTextPoints(std::string text);
    static void Describe(Fields<WelcomeScreenView>& f);

private:
    Handle<Text> _loadingText;
    Handle<Text> _loadingTextPoints;
};

class WelcomeScreenMediator final : public Tracked, public virtual Injectable {
public:
    void Mediate(WelcomeScreenView& view);
    void UnMediate();

private:
    void OnTick();

    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<ITimer> _timer{this};
    int _ticks = 0;
    Handle<WelcomeScreenView> _view;
};

/// Put on the welcome animation, whose last event calls it.
class WelcomeAnimationEvents final : public Component {
public:
    void OnAnimationEnd() { ANIMATION_END.Invoke(); }
    OneListener<> ANIMATION_END;
    static void Describe(Fields<WelcomeAnimationEvents>& f);
};

}  // namespace hv::system

#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/widgets/DiscreteText.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ITimer;
}
namespace hv::services {
class ITutorialAnalyticsManager;
}

namespace hv::system {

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

}  // namespace hv::system

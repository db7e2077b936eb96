#pragma once

#include <deque>
#include <optional>

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/rewards/InfoPointWindowData.hpp"
#include "ui/widgets/DiscreteText.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class IManageableTaskScheduler;
class ITimer;
class Text;
}  // namespace hv
namespace hv::map {
class IMapMetaManager;
}
namespace hv::services {
class IAnalyticManager;
}

namespace hv::rewards {

/// The mascot beside a speech box that types a fact, and Next or Close below it.
class InfoPointWindowView : public ui::GameWindowView {
public:
    /// Shows the next button, if there is one, and the close button exactly when it is hidden.
    void SetNextButtonAvailable(bool isAvailable);
    void SetNextButtonText(std::string text);
    void SetCloseButtonText(std::string text);
    void SetCharacterNameText(std::string text);
    void SetMessageText(std::string text);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }

    OneListener<> Next;
    OneListener<> Skip;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<InfoPointWindowView>& f);

private:
    void OnNext() { Next.Invoke(); }
    void OnSkip() { Skip.Invoke(); }

    Handle<Text> _characterNameText;
    Handle<Text> _messageText;
    Handle<SceneObject> _characterContainer;
    Handle<Button> _nextButton;
    Handle<Button> _skipButton;
};

class InfoPointWindowLeftSideView final : public InfoPointWindowView {
public:
    static void Describe(Fields<InfoPointWindowLeftSideView>& f) { f.Base<InfoPointWindowView>(); }
};

class InfoPointWindowRightSideView final : public InfoPointWindowView {
public:
    static void Describe(Fields<InfoPointWindowRightSideView>& f) { f.Base<InfoPointWindowView>(); }
};

/// Tells the next fact of an open info point, chunk by chunk, or when a locked one opens. The new-postcard window
/// builds on it.
class InfoPointWindowMediatorBase : public ui::GameWindowMediatorBase {
public:
    void ShowStart() override;
    void ShowEnd() override;
    void HideEnd() override;
    void UnMediate() override;
    void Back(bool byEscapeClick = false) override;

protected:
    virtual void SubscribeOnEvents();
    virtual void SendWindowOpenAnalytics();
    virtual void UpdateView();
    /// The window's labels, which do not change from one chunk of the fact to the next.
    virtual void UpdateTexts();
    /// The labels, and the chunk being told again in the new language, as far on in the fact as it was.
    void UpdateLocales() override;
    virtual void DefineCharacterPose();
    virtual std::string GetFactText();
    void BackgroundClick() override;

    InfoPointWindowView& InfoView() const { return *View().As<InfoPointWindowView>(); }
    std::shared_ptr<InfoPointWindowData> InfoData() const {
        return std::dynamic_pointer_cast<InfoPointWindowData>(_data);
    }

    Inject<level::ICharacterManager> _characterManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<ITimer> _timer{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};

private:
    void OnTick();
    void UpdateDiscreteText();
    void FinishTextShowing();
    void OnNextCallback();
    /// The skip button reaches it before the window has settled when the fact fits one chunk.
    void CloseWindow() {
        if (_isSettled) Close(false);
    }

    std::deque<std::string> _messageQueue;
    std::size_t _chunkCount = 0;
    std::optional<ui::DiscreteText> _discreteText;
    /// Backdrop, back key and buttons answer only once the window has settled.
    bool _isSettled = false;
    Lifeline _settling;
};

template <class TView, class TData = InfoPointWindowData>
using InfoPointWindowMediator = ui::WindowMediatorOf<TView, TData, InfoPointWindowMediatorBase>;

class InfoPointWindowLeftSideMediator final : public InfoPointWindowMediator<InfoPointWindowLeftSideView> {
public:
    static std::shared_ptr<InfoPointWindowData> SampleData(IInjector& injector);
};

class InfoPointWindowRightSideMediator final : public InfoPointWindowMediator<InfoPointWindowRightSideView> {
public:
    static std::shared_ptr<InfoPointWindowData> SampleData(IInjector& injector);
};

}  // namespace hv::rewards

/*
 * Drives several loading and message screens whose mediators listen to the timer and redraw their
 * text on each tick. The loading pop-up animates dots and loads a tip prefab. The discrete message
 * splits its localized text, feeds the first piece to the label over time and closes on the
 * continue button. The welcome message ends by running a callback from its data, while the welcome
 * screen draws a loading word on a view handed to it directly. Timer listeners added on opening
 * must be removed on hiding or unmediating.
 */
#include "system/windows/MessageWindows.hpp"

#include "contracts/game/IFontManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "framework/time/ITimer.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(LoadingView);
HV_COMPONENT(DiscreteMessageView);
HV_COMPONENT(WelcomeMessageView);
HV_COMPONENT(EpisodeCompletedView);
HV_COMPONENT(WelcomeScreenView);
HV_COMPONENT(WelcomeAnimationEvents);
HV_WINDOW(LoadingMediator);
HV_WINDOW(WelcomeMessageMediator);
HV_WINDOW(EpisodeCompletedMediator);

namespace {

constexpr std::string_view LoadingTips[] = {"GAMELOGO", "FUNTIP_1", "FUNTIP_2"};

/// The rotation of the loading windows' tips and backgrounds, which outlives each window.
struct LoadingCounters {
    // Index of the next default tip, raised once by each ShowStart, so an opening with its own tip
    // still uses up a turn.
    int counter = 0;
    int backCounter = 0;
};
PerRun<LoadingCounters> counters;

}  // namespace

// Ticks 0 to 14 give one dot, 15 to 29 two, 30 to 44 three, and 45 starts over. For tick 31, 31 /
// 15 is 2, 2 % 3 is 2, and adding 1 makes three. Ticks must not be negative: -30 gives a count of
// -1, which the cast turns into a huge length.
std::string LoadingDots(int ticks) { return std::string(static_cast<size_t>((ticks / 15) % 3 + 1), '.'); }

void LoadingView::Describe(Fields<LoadingView>& f) {
    f.Base<GameWindowView>();
    f("loadingText", &LoadingView::_loadingText);
    f("additionalTipText", &LoadingView::_additionalTipText);
    f("additionalTip", &LoadingView::_additionalTip);
    f("decor", &LoadingView::_decor);
    f("loadingTextPoints", &LoadingView::_loadingTextPoints);
    f("tipsContainer", &LoadingView::_tipsContainer).Required();
    f("loadingTextContainer", &LoadingView::_loadingTextContainer);
    f("loadingTextSpriteContainer", &LoadingView::_loadingTextSpriteContainer);
    f("loadingTextSprite", &LoadingView::_loadingTextSprite);
}

void LoadingView::SetLoadingText(std::string text) { SetText(_loadingText, std::move(text)); }
void LoadingView::SetLoadingTextPoints(std::string text) { SetText(_loadingTextPoints, std::move(text)); }
void LoadingView::SetLoadingTextPointsActive(bool isActive) {
    if (_loadingTextPoints) _loadingTextPoints->Object().SetActive(isActive);
}

// The picture container gets the opposite state of the text container. A layout without the text
// container is left alone entirely, picture included.
void LoadingView::SetLoadingTextActive(bool isActive) {
    if (!_loadingTextContainer) return;
    _loadingTextContainer->SetActive(isActive);
    if (_loadingTextSpriteContainer) _loadingTextSpriteContainer->SetActive(!isActive);
}

void LoadingView::SetLoadingTextSprite(shell::AsyncSpritePtr sprite) {
    if (_loadingTextSprite) _loadingTextSprite->SetAsyncSprite(std::move(sprite));
}

void LoadingView::SetDecorActive(bool isActive) { SetActive(_decor, isActive); }

void LoadingView::SetAdditionalTipText(std::string text) {
    // Must precede std::move, after which the string's content is unspecified.
    SetActive(_additionalTip, !text.empty());
    SetText(_additionalTipText, std::move(text));
}

std::shared_ptr<LoadingWindowData> LoadingMediator::SampleData(IInjector&) {
    auto data = std::make_shared<LoadingWindowData>();
    data->loadingTip = "TIP_ROCKET_ROTATES";
    data->enableDecor = true;
    data->additionalTip = "TXT_ROCKET_ROTATION";
    return data;
}

int LoadingMediator::Counter() { return counters->counter; }

// The order matters: ticks restart at zero so the dots begin at one, and the picture choice is
// made before the first DrawLoading, which fills the window without waiting for a tick.
void LoadingMediator::ShowStart() {
    WindowMediatorOf::ShowStart();
    _timer->TICK.Add(this, &LoadingMediator::OnTick);
    _ticks = 0;
    LoadingView& view = *Target();
    const SystemLanguage language = _localizationManager->Language();
    _isPictured = _fontManager && _fontManager->IsLanguageNeedUI(language);
    if (_isPictured) view.SetLoadingTextSprite(_iconService->GetLoadingLanguageIcon(language));
    DrawLoading();

    std::string tip;
    if (const std::shared_ptr<LoadingWindowData> data = Data()) {
        view.SetDecorActive(data->enableDecor);
        view.SetAdditionalTipText(data->additionalTip.empty()
                                      ? std::string()
                                      : _localizationManager->Localize(data->additionalTip, game::LocalesCategory::UI));
        tip = data->loadingTip;
    } else {
        view.SetDecorActive(false);
        view.SetAdditionalTipText({});
    }
    if (tip.empty()) tip = LoadingTips[counters->counter % std::size(LoadingTips)];
    ClearTips();
    _prefabManager->Get(tip, false)->WhenDone({this, &LoadingMediator::OnTipLoaded});
    ++counters->counter;
    ++counters->backCounter;
}

void LoadingMediator::OnTipLoaded(shell::PrefabResult& result) {
    // A failed load leaves the container as it is, and a late one is dropped once the view or
    // mediation has ended.
    if (result.IsError() || !Target() || !IsMediated()) return;
    ClearTips();
    result.Instantiate(Target()->TipsContainer());
}

void LoadingMediator::ClearTips() {
    SceneObject* container = Target() ? Target()->TipsContainer() : nullptr;
    if (!container) return;
    for (SceneObject* child : container->Children()) _prefabManager->Release(*child);
}

void LoadingMediator::OnTick() {
    ++_ticks;
    DrawLoading();
}

// Not reset by ShowStart, so a caption set early appears on opening. Passing an empty caption
// brings the loading word back.
void LoadingMediator::SetCaption(std::string caption, bool isNotice) {
    _caption = std::move(caption);
    _isNotice = isNotice;
    if (Target() && IsMediated()) DrawLoading();
}

// In a pictured language a plain caption leaves the picture up, while a notice switches to text
// and drops the dots. An empty word returns before any widget is touched.
void LoadingMediator::DrawLoading() {
    const std::string word =
        _caption.empty() ? _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI) : _caption;
    if (word.empty() || !Target()) return;
    LoadingView& view = *Target();
    // A notice is written out even where the loading word is a picture.
    view.SetLoadingTextActive(!_isPictured || _isNotice);
    view.SetLoadingText(word);
    view.SetLoadingTextPointsActive(!_isNotice);
    view.SetLoadingTextPoints(_isNotice ? std::string() : LoadingDots(_ticks));
}

void LoadingMediator::HideEnd() {
    _timer->TICK.Remove(this, &LoadingMediator::OnTick);
    ClearTips();
    WindowMediatorOf::HideEnd();
}

void DiscreteMessageView::Describe(Fields<DiscreteMessageView>& f) {
    f.Base<GameWindowView>();
    f("messageText", &DiscreteMessageView::_messageText);
    f("characterNameText", &DiscreteMessageView::_characterNameText);
    f("characterContainer", &DiscreteMessageView::_characterContainer);
    f("continueButton", &DiscreteMessageView::_continueButton);
}

std::string DiscreteMessageView::MessageText() const { return _messageText ? _messageText->GetText() : ""; }
void DiscreteMessageView::SetMessageText(std::string text) { SetText(_messageText, std::move(text)); }
void DiscreteMessageView::SetCharacterNameText(std::string text) { SetText(_characterNameText, std::move(text)); }
void DiscreteMessageView::SetPlayButtonText(std::string text) { SetButtonLabel(_continueButton, std::move(text)); }

// A view without a button reports false, even after SetContinueButtonInteractable(true).
bool DiscreteMessageView::ContinueButtonInteractable() const {
    return _continueButton && _continueButton->Interactable();
}

void DiscreteMessageView::SetContinueButtonInteractable(bool isInteractable) {
    if (_continueButton) _continueButton->SetInteractable(isInteractable);
}

void DiscreteMessageView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_continueButton) _continueButton->onClick.Add(this, &DiscreteMessageView::OnContinue);
}

void DiscreteMessageView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_continueButton) _continueButton->onClick.RemoveAll(this);
}

std::string DiscreteMessageMediatorBase::Localize(std::string_view key) const {
    return _localizationManager->Localize(key, game::LocalesCategory::UI);
}

void DiscreteMessageMediatorBase::Mediate() {
    BaseWindowMediator::Mediate();
    MessageView().CONTINUE.Add(this, &DiscreteMessageMediatorBase::OnContinue);
    _localizationManager->OnChange.Add(this, &DiscreteMessageMediatorBase::UpdateLocales);
}

void DiscreteMessageMediatorBase::UnMediate() {
    BaseWindowMediator::UnMediate();
    // The localization listener must go whether or not the view still exists, so it is removed
    // ahead of the view check.
    _localizationManager->OnChange.Remove(this, &DiscreteMessageMediatorBase::UpdateLocales);
    if (View()) MessageView().CONTINUE.Remove(this, &DiscreteMessageMediatorBase::OnContinue);
}

void DiscreteMessageMediatorBase::ShowStart() {
    BaseWindowMediator::ShowStart();
    _timer->TICK.Add(this, &DiscreteMessageMediatorBase::OnTick);
    DiscreteMessageView& view = MessageView();
    UpdateLocales();
    SpawnMascot(_characterManager, view.CharacterContainer(), {17, -378, 0}, 0.8f, level::CharacterAnimationType::Idle);
    // OnContinue switches the button off, so a window opened again needs it back on.
    view.SetContinueButtonInteractable(true);
}

// Rebuilds the message as well as the labels, so a language change during display restarts the
// text from its first piece. An empty split leaves no discrete text, and OnTick then does nothing.
void DiscreteMessageMediatorBase::UpdateLocales() {
    if (!View()) return;
    DiscreteMessageView& view = MessageView();
    view.SetCharacterNameText(Localize("TXT_CHARACTER_NAME"));
    view.SetPlayButtonText(Localize("BTN_NEXT"));
    _messageQueue = DiscreteText::MessageSplit(GetDiscreteMessageText(), GetCharactersCountInPage());
    _discreteText.reset();
    if (!_messageQueue.empty()) {
        // Builds from the front piece, so it has to come before pop_front destroys that piece.
        _discreteText.emplace(_messageQueue.front());
        _messageQueue.pop_front();
    }
}

void DiscreteMessageMediatorBase::OnTick() {
    if (!_discreteText || !View()) return;
    // Advances by frame time, not by a count of ticks as the loading dots do.
    _discreteText->Update(Time::DeltaTime());
    MessageView().SetMessageText(_discreteText->Text());
}

void DiscreteMessageMediatorBase::OnContinue() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // Blocks a second tap while the window closes.
    MessageView().SetContinueButtonInteractable(false);
    Close(false);
}

void DiscreteMessageMediatorBase::HideEnd() {
    BaseWindowMediator::HideEnd();
    _timer->TICK.Remove(this, &DiscreteMessageMediatorBase::OnTick);
    DespawnMascot(_characterManager);
}

std::shared_ptr<WelcomeMessageData> WelcomeMessageMediator::SampleData(IInjector&) {
    return std::make_shared<WelcomeMessageData>();
}

// Closes nothing itself: it reports the tutorial state and hands over to the callback. The flag is
// raised before the callback runs, so a Close made from inside it returns at once.
void WelcomeMessageMediator::Close(bool) {
    // The level start that the callback runs closes the window; one tap is taken per opening.
    if (std::exchange(_isDone, true)) return;
    if (_tutorialAnalytics)
        _tutorialAnalytics->TryReportPopUpTutorialState(
            services::AnalyticsTutorialState::PopUpTypeTutorial::WelcomeMessage);
    // The local pointer keeps the data, and with it the running callback, alive until the call
    // returns.
    const std::shared_ptr<WelcomeMessageData> data = Data();
    if (data && data->doneCallback) data->doneCallback();
}

std::string WelcomeScreenView::LoadingText() const { return _loadingText ? _loadingText->GetText() : ""; }
void WelcomeScreenView::SetLoadingText(std::string text) { SetText(_loadingText, std::move(text)); }
void WelcomeScreenView::SetLoadingTextPoints(std::string text) { SetText(_loadingTextPoints, std::move(text)); }

void WelcomeScreenView::Describe(Fields<WelcomeScreenView>& f) {
    f("loadingText", &WelcomeScreenView::_loadingText);
    f("loadingTextPoints", &WelcomeScreenView::_loadingTextPoints);
}

// Works on a view handed in by the caller and must be matched by UnMediate. The first draw happens
// here, so the text does not wait for a tick.
void WelcomeScreenMediator::Mediate(WelcomeScreenView& view) {
    _view = &view;
    _timer->TICK.Add(this, &WelcomeScreenMediator::OnTick);
    _ticks = 0;
    const std::string word = _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI);
    if (!word.empty()) {
        view.SetLoadingTextPoints(LoadingDots(_ticks));
        view.SetLoadingText(word);
    }
}

void WelcomeScreenMediator::OnTick() {
    ++_ticks;
    // Looked up anew on each tick, so a changed language shows on the next one without a listener.
    const std::string word = _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI);
    if (word.empty() || !_view) return;
    _view->SetLoadingTextPoints(LoadingDots(_ticks));
    _view->SetLoadingText(word);
}

// Also destroys the view's object, so the caller must not use the view afterwards.
void WelcomeScreenMediator::UnMediate() {
    _timer->TICK.Remove(this, &WelcomeScreenMediator::OnTick);
    if (_view) _view->Object().Destroy();
}

void WelcomeAnimationEvents::Describe(Fields<WelcomeAnimationEvents>& f) {
    // Registers a method, not a field, under the name given as a string.
    f.Method("OnAnimationEnd", &WelcomeAnimationEvents::OnAnimationEnd);
}

}  // namespace hv::system

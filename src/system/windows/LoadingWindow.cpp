/*
 * Shows the full-screen loading pop-up and keeps its caption moving. On opening, the mediator
 * picks text or picture for the loading word, fills in the optional parts from the window data and
 * requests a tip prefab, which lands in the view's container when the load finishes. A timer tick
 * advances the dots until the window has hidden. Openings without a tip of their own take one from
 * a rotation shared by the whole run.
 */
#include "system/windows/LoadingWindow.hpp"

#include "contracts/game/IFontManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "system/windows/LoadingDots.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(LoadingView);
HV_WINDOW(LoadingMediator);

namespace {

constexpr std::string_view LoadingTips[] = {"GAMELOGO", "FUNTIP_1", "FUNTIP_2"};

/// The rotation of the loading windows' tips and backgrounds, which outlives each window.
struct LoadingCounters {
    // Grows by one per opening, whether or not that opening used a default tip.
    int counter = 0;
    int backCounter = 0;
};
PerRun<LoadingCounters> counters;

}  // namespace

// The tips container is the one required part, as tip prefabs are placed under it.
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

// Text and picture take turns: showing one container hides the other. Without a text container
// nothing switches, so the picture keeps its state.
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
    // Tests for emptiness before the move below takes the string's contents. An empty text hides
    // the whole tip block.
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

// Once ShowStart has run, this already points at the tip for the next opening.
int LoadingMediator::Counter() { return counters->counter; }

void LoadingMediator::ShowStart() {
    WindowMediatorOf::ShowStart();
    _timer->TICK.Add(this, &LoadingMediator::OnTick);
    _ticks = 0;
    LoadingView& view = *Target();
    const SystemLanguage language = _localizationManager->Language();
    // Settled before DrawLoading, which uses it to choose between text and picture.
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
    // Counter 0 gives GAMELOGO, 1 FUNTIP_1, 2 FUNTIP_2, and 3 GAMELOGO again.
    if (tip.empty()) tip = LoadingTips[counters->counter % std::size(LoadingTips)];
    ClearTips();
    _prefabManager->Get(tip, false)->WhenDone({this, &LoadingMediator::OnTipLoaded});
    ++counters->counter;
    ++counters->backCounter;
}

// The load may end after the window has gone, so the target and mediation are checked first.
// Clearing again keeps a single tip when an earlier request has delivered in the meantime.
void LoadingMediator::OnTipLoaded(shell::PrefabResult& result) {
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

// May be called before the window shows: the caption is stored and ShowStart draws it.
void LoadingMediator::SetCaption(std::string caption, bool isNotice) {
    _caption = std::move(caption);
    _isNotice = isNotice;
    if (Target() && IsMediated()) DrawLoading();
}

void LoadingMediator::DrawLoading() {
    const std::string word =
        _caption.empty() ? _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI) : _caption;
    // An empty translation leaves the previous caption on screen.
    if (word.empty() || !Target()) return;
    LoadingView& view = *Target();
    // A notice is written out even where the loading word is a picture.
    view.SetLoadingTextActive(!_isPictured || _isNotice);
    view.SetLoadingText(word);
    view.SetLoadingTextPointsActive(!_isNotice);
    view.SetLoadingTextPoints(_isNotice ? std::string() : LoadingDots(_ticks));
}

void LoadingMediator::HideEnd() {
    // Pairs with the Add in ShowStart, so reopening does not count each tick twice.
    _timer->TICK.Remove(this, &LoadingMediator::OnTick);
    ClearTips();
    WindowMediatorOf::HideEnd();
}

}  // namespace hv::system

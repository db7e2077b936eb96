/*
 * Shows a message window whose buttons, icon and contents depend on the type in its data.
 * ShowStart connects the view's clicks and SetContent resets the view, writes the words, replaces
 * some of them with pictures for certain languages and requests the prefabs. The prefab callbacks
 * finish the layout later, so they check that the view and the data are still there. Objects made
 * on the way are collected in one list and released when hiding ends. Clicks lead to the callbacks
 * carried by the data.
 */
#include "system/windows/ConfirmationWindow.hpp"

#include "contracts/economy/ItemCount.hpp"
#include "contracts/game/IFontManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(ConfirmationItemView);
HV_COMPONENT(ConfirmationItemWithText);
HV_COMPONENT(DownloadQuestionLocalization);
HV_COMPONENT(ConfirmationWindowView);
HV_WINDOW(ConfirmationWindowMediator);
HV_WINDOW(ConfirmationOverlayWindowMediator);

using enum ConfirmationWindowType;
using game::LocalesCategory;

namespace {

/// The download question of each picture language.
std::string QuestionTemplateOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese: return "DOWNLOAD_QUESTION_JP";
        case SystemLanguage::Korean: return "DOWNLOAD_QUESTION_KO";
        case SystemLanguage::ChineseSimplified: return "DOWNLOAD_QUESTION_ZH_CH";
        case SystemLanguage::ChineseTraditional: return "DOWNLOAD_QUESTION_ZH_TW";
        default: return {};
    }
}

}  // namespace

void ConfirmationItemView::Describe(Fields<ConfirmationItemView>& f) { f("icon", &ConfirmationItemView::_icon); }

void ConfirmationItemWithText::Describe(Fields<ConfirmationItemWithText>& f) {
    f.Base<ConfirmationItemView>();
    f("countText", &ConfirmationItemWithText::_countText);
}

void DownloadQuestionLocalization::Init(const std::string& text) {
    if (_text) _text->SetText(text);
}

void DownloadQuestionLocalization::Describe(Fields<DownloadQuestionLocalization>& f) {
    f("text", &DownloadQuestionLocalization::_text);
}

void ConfirmationWindowView::Describe(Fields<ConfirmationWindowView>& f) {
    f.Base<GameWindowView>();
    f("confirmationText", &ConfirmationWindowView::_confirmationText);
    f("confirmButton", &ConfirmationWindowView::_confirmButton);
    f("panel", &ConfirmationWindowView::_panel);
    f("confirmationButtons", &ConfirmationWindowView::_confirmationButtons);
    f("yesButton", &ConfirmationWindowView::_yesButton);
    f("noButton", &ConfirmationWindowView::_noButton);
    f("customPanel", &ConfirmationWindowView::_customPanel);
    f("yesButtonSprite", &ConfirmationWindowView::_yesButtonSpriteLocalization);
    f("noButtonSprite", &ConfirmationWindowView::_noButtonSpriteLocalization);
    f("titleSprite", &ConfirmationWindowView::_titleSpriteLocalization);
}

void ConfirmationWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_confirmButton) _confirmButton->onClick.Add(this, &ConfirmationWindowView::OnConfirm);
    if (_yesButton) _yesButton->onClick.Add(this, &ConfirmationWindowView::OnYes);
    if (_noButton) _noButton->onClick.Add(this, &ConfirmationWindowView::OnNo);
}

// Mirrors OnEnable button by button; a button added there needs its Remove here, or its click
// would be registered again on the next enabling.
void ConfirmationWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_confirmButton) _confirmButton->onClick.Remove(this, &ConfirmationWindowView::OnConfirm);
    if (_yesButton) _yesButton->onClick.Remove(this, &ConfirmationWindowView::OnYes);
    if (_noButton) _noButton->onClick.Remove(this, &ConfirmationWindowView::OnNo);
}

void ConfirmationWindowView::SetConfirmText(std::string value) {
    if (_confirmationText) _confirmationText->SetText(std::move(value));
}

void ConfirmationWindowView::SetConfirmButtontext(std::string value) {
    ui::SetButtonLabel(_confirmButton, std::move(value));
}
void ConfirmationWindowView::SetYesButtontext(std::string value) { ui::SetButtonLabel(_yesButton, std::move(value)); }
void ConfirmationWindowView::SetNoButtontext(std::string value) { ui::SetButtonLabel(_noButton, std::move(value)); }

// Puts a picture in the place of a label. The label is emptied first so that words and picture do
// not overlap, and this happens even when there is no picture to show. The object is activated
// because Reset hides all three pictures.
void ConfirmationWindowView::ShowPicture(const Handle<shell::ImageOverride>& picture, const Handle<Text>& text,
                                         shell::AsyncSpritePtr sprite) {
    if (text) text->SetText({});
    if (!picture) return;
    picture->useNativeSize = true;
    picture->Object().SetActive(true);
    picture->SetAsyncSprite(std::move(sprite));
}

void ConfirmationWindowView::SetTitle(shell::AsyncSpritePtr value) {
    ShowPicture(_titleSpriteLocalization, _title, std::move(value));
}

// Shares its name with the overload that takes a string: a string writes the label, a sprite
// replaces it. The label is looked up below the button, and a missing button gives an empty
// handle, which ShowPicture accepts.
void ConfirmationWindowView::SetYesButtontext(shell::AsyncSpritePtr value) {
    ShowPicture(_yesButtonSpriteLocalization,
                _yesButton ? Handle<Text>(_yesButton->Object().GetComponentInChildren<Text>()) : Handle<Text>(),
                std::move(value));
}

void ConfirmationWindowView::SetNoButtontext(shell::AsyncSpritePtr value) {
    ShowPicture(_noButtonSpriteLocalization,
                _noButton ? Handle<Text>(_noButton->Object().GetComponentInChildren<Text>()) : Handle<Text>(),
                std::move(value));
}

// Returns the view to its plain layout, with words, a single confirm button and no yes and no
// buttons. OnItemLoaded departs from this layout for some types, so a view used again has to start
// from here.
void ConfirmationWindowView::Reset() {
    for (const Handle<shell::ImageOverride>& picture :
         {_titleSpriteLocalization, _yesButtonSpriteLocalization, _noButtonSpriteLocalization}) {
        if (picture) picture->Object().SetActive(false);
    }
    if (_confirmButton) _confirmButton->Object().SetActive(true);
    if (_confirmationButtons) _confirmationButtons->SetActive(false);
    // The item belongs to the previous content, so the view must not go on pointing at it.
    _confirmationItem = nullptr;
}

std::shared_ptr<ConfirmationWindowData> ConfirmationWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ConfirmationWindowData>("TITLE_NOINTERNET_CONNECTION", "TXT_NOINTERNET_CONNECTION",
                                                    "BTN_CONTINUE", NoInternetConnection, Callback(), Callback(),
                                                    Callback(), Callback(), true, true, true);
}

std::shared_ptr<ConfirmationWindowData> ConfirmationOverlayWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ConfirmationWindowData>("TITLE_FAILED", "BUNDLES_LOAD_FAILED_TXT", "BTN_CONTINUE", Failed,
                                                    Callback(), Callback(), Callback(), Callback(), true, true, true);
}

void ConfirmationWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    ConfirmationWindowView& view = *Target();
    view.CONFIRM_CLICK.Add(this, &ConfirmationWindowMediator::OnConfirm);
    // Yes and the single confirm button share one handler, so a question and a plain message
    // confirm in the same way.
    view.YES_CLICK.Add(this, &ConfirmationWindowMediator::OnConfirm);
    view.NO_CLICK.Add(this, &ConfirmationWindowMediator::OnNo);
    view.BACKGROUND_CLICK.Add(this, &ConfirmationWindowMediator::BackgroundClick);
    // Comes after the listeners are connected, so the buttons already work when the content
    // appears.
    SetContent();
}

// The order matters: Reset hides the old pictures, UpdateLocales writes the words, and only then
// do pictures take their place, since setting a picture empties the label. Without data the view
// is left untouched.
void ConfirmationWindowMediator::SetContent() {
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    if (!data) return;
    ConfirmationWindowView& view = *Target();
    view.Reset();
    // Must be cleared before UpdateLocales, which leaves the message blank while the flag is set.
    // A flag left from an earlier question would hide the new message.
    _isQuestionPictured = false;
    UpdateLocales();

    const SystemLanguage language = _hvLocalizationManager->Language();
    if (_fontManager && _fontManager->IsLanguageNeedUI(language)) {
        // In these languages the title is shown as a picture for every type, while the answers and
        // the question depend on the checks below.
        view.SetTitle(_iconService->GetLoadingLanguageIcon(data->Title, language));
        // A question that names its answers keeps them in words, and is no download question.
        const bool namesAnswers = !data->YesText.empty();
        if (!namesAnswers) {
            view.SetYesButtontext(_iconService->GetLoadingLanguageIcon("BTN_YES", language));
            view.SetNoButtontext(_iconService->GetLoadingLanguageIcon("BTN_NO", language));
        }
        // Only a question is a download question; every other confirmation keeps its own message.
        if (data->WindowType == Question && !namesAnswers) {
            // The words written by UpdateLocales stay in place until this request succeeds, so a
            // failed load still leaves a readable question.
            _prefabManager->Get(QuestionTemplateOf(language), false)
                ->WhenDone({this, &ConfirmationWindowMediator::OnQuestionLoaded});
        }
    }

    // Reward windows fill the panel with one item for each reward, all other types with a single
    // item that carries an icon. The callback may come after the window has gone, which is why
    // both handlers test for the view.
    if (data->WindowType == ForceUpdateReward) {
        _confirmItemWithText = _prefabManager->Get("ITEMWITHTEXT - CONFIRMATION", false);
        _confirmItemWithText->WhenDone({this, &ConfirmationWindowMediator::OnRewardItemLoaded});
    } else {
        _confirmItem = _prefabManager->Get("ITEM - CONFIRMATION", false);
        _confirmItem->WhenDone({this, &ConfirmationWindowMediator::OnItemLoaded});
    }
}

// Writes all words from the data's keys; an empty key gives an empty label. Only the yes and no
// buttons have fallback texts, taken from the Teams category.
void ConfirmationWindowMediator::UpdateLocales() {
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    if (!data || !Target()) return;
    ConfirmationWindowView& view = *Target();
    view.SetTitleLabel(data->Title.empty() ? std::string() : Localize(data->Title));
    // The first "{0}" in the message gives way to the parameter: "Download {0}?" with "25 MB"
    // becomes "Download 25 MB?". A message without the mark stays as it is.
    std::string message = data->MessageKey.empty() ? std::string() : Localize(data->MessageKey);
    // A question such as the download's names its parameter in the text.
    if (const size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, data->Parameter1);
    // Once the pictured question is on show, writing the message as well would display the
    // question twice.
    view.SetConfirmText(_isQuestionPictured ? std::string() : std::move(message));
    view.SetConfirmButtontext(data->ButtonText.empty() ? std::string() : Localize(data->ButtonText));
    view.SetYesButtontext(data->YesText.empty() ? Localize("BTN_YES", LocalesCategory::Teams)
                                                : Localize(data->YesText));
    view.SetNoButtontext(data->NoText.empty() ? Localize("BTN_NO", LocalesCategory::Teams) : Localize(data->NoText));
}

// Creates an object from a loaded prefab and records it for release in HideEnd. It returns null on
// a failed load, without a view or without a parent, so a result that is not null also tells the
// caller that the view exists.
SceneObject* ConfirmationWindowMediator::Place(shell::PrefabResult& result, SceneObject* parent) {
    if (result.IsError() || !Target() || !parent) return nullptr;
    SceneObject& instance = result.Instantiate(parent);
    _instances.emplace_back(instance);
    return &instance;
}

void ConfirmationWindowMediator::OnItemLoaded(shell::PrefabResult& result) {
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    // The instance is recorded before the data is checked, so it is released later even if this
    // method leaves early.
    SceneObject* instance = Place(result, Target() ? Target()->Panel() : nullptr);
    if (!instance || !data) return;
    ConfirmationWindowView& view = *Target();
    auto* item = instance->GetComponent<ConfirmationItemView>();
    view.SetConfirmationItem(item);
    // Does nothing when the prefab has no item component or no icon, so the cases below need no
    // checks of their own.
    const auto icon = [&](const char* sprite) {
        if (item && item->Icon()) item->Icon()->SetAsyncSprite(_spriteManager->GetSprite(sprite));
    };
    switch (data->WindowType) {
        case NoInternetConnection: icon("ICON_NO_CONNECTION"); break;
        case Success: icon("ICON_SUCCESSFULLY"); break;
        case Failed:
        case ForceUpdate: icon("EXCLAMATION_MARK"); break;
        // Waiting offers nothing to press: both the icon and the confirm button are hidden.
        case Waiting:
            if (item && item->Icon()) item->Icon()->Object().SetActive(false);
            if (view.ConfirmButton()) view.ConfirmButton()->Object().SetActive(false);
            break;
        // A question swaps the single confirm button for the yes and no pair, undoing what Reset
        // set up.
        case Question:
            icon("EXCLAMATION_MARK");
            if (view.ConfirmButton()) view.ConfirmButton()->Object().SetActive(false);
            if (view.YesNoButtons()) view.YesNoButtons()->SetActive(true);
            break;
        // The remaining types keep the prefab's own icon and the confirm button.
        default: break;
    }
}

// One loaded prefab serves for every configured reward, so three rewards give three instances in
// the panel. An empty reward list leaves the panel without items.
void ConfirmationWindowMediator::OnRewardItemLoaded(shell::PrefabResult& result) {
    if (result.IsError() || !Target()) return;
    for (const persistence::RewardItem& reward : _localDataManager->Config().forceUpdateReward) {
        SceneObject* instance = Place(result, Target()->Panel());
        auto* item = instance ? instance->GetComponent<ConfirmationItemWithText>() : nullptr;
        // An instance without the expected component is not filled in, but it is already in the
        // list and is released with the others.
        if (!item) continue;
        if (item->Icon()) item->Icon()->SetAsyncSprite(_iconService->GetGeneralItemIconOutline(reward.Id));
        if (item->CountText()) item->CountText()->SetText(economy::ItemCountToString(reward.Id, reward.Quantity));
    }
}

void ConfirmationWindowMediator::OnQuestionLoaded(shell::PrefabResult& result) {
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    if (result.IsError() || !Target() || !data) return;
    SceneObject* instance = Place(result, Target()->CustomPanel());
    if (!instance) return;
    if (auto* question = instance->GetComponent<DownloadQuestionLocalization>()) question->Init(data->Parameter1);
    // The flag keeps a later UpdateLocales from bringing the message back, and the next line
    // removes the words written before the prefab arrived.
    _isQuestionPictured = true;
    Target()->SetConfirmText({});
}

// Handles both confirm and yes. A router in the data takes over completely: neither the action nor
// the closing below runs then. Otherwise the action runs first and the window closes only if the
// data asks for it, so without that flag it stays open after the action.
void ConfirmationWindowMediator::OnConfirm() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // The shared pointer keeps the data alive through the callbacks and the closing below.
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    if (!data) return Close(false);
    // For data that allows a single confirmation, the listener is removed before any callback
    // runs, so a second press of the confirm button finds nothing to call. The yes button stays
    // connected.
    if (data->UnsubscribeCallback && Target())
        Target()->CONFIRM_CLICK.Remove(this, &ConfirmationWindowMediator::OnConfirm);
    if (data->Router) return data->Router->OnConfirmClicked();
    if (data->CallAction) data->CallAction();
    if (data->GoBackAfterConfirmation) Close(false);
}

// The data is fetched before closing so that the cancel callback can still be reached afterwards.
// Close runs its own callback first, so the order is close callback, then cancel callback.
void ConfirmationWindowMediator::OnNo() {
    const std::shared_ptr<ConfirmationWindowData> data = Data();
    Close(false);
    if (data && data->CancellCallback) data->CancellCallback();
}

// Runs the close callback before the base class starts closing. OnConfirm and OnNo both pass
// through here, so the callback belongs to closing as such and not to one particular answer.
void ConfirmationWindowMediator::Close(bool byIconClick) {
    if (const std::shared_ptr<ConfirmationWindowData> data = Data(); data && data->CloseCallback) data->CloseCallback();
    ui::GameWindowMediatorBase::Close(byIconClick);
}

// A click on the background does not close the window by itself; it only runs the callback, if
// there is one.
void ConfirmationWindowMediator::BackgroundClick() {
    if (const std::shared_ptr<ConfirmationWindowData> data = Data(); data && data->BackgroundCallback)
        data->BackgroundCallback();
}

void ConfirmationWindowMediator::HideEnd() {
    // The list is emptied before the first release, so nothing that happens during the loop can
    // meet these entries again. Objects already destroyed are skipped through their handles.
    for (const Handle<SceneObject>& instance : std::exchange(_instances, {})) {
        if (instance) _prefabManager->Release(*instance);
    }
    ui::GameWindowMediatorBase::HideEnd();
}

// The listeners go at the start of hiding, so presses while the window is on its way out have no
// effect. The placed objects stay until HideEnd, so the window does not lose its contents while it
// is still visible.
void ConfirmationWindowMediator::HideStart() {
    if (Target()) {
        ConfirmationWindowView& view = *Target();
        view.CONFIRM_CLICK.Remove(this, &ConfirmationWindowMediator::OnConfirm);
        view.YES_CLICK.Remove(this, &ConfirmationWindowMediator::OnConfirm);
        view.NO_CLICK.Remove(this, &ConfirmationWindowMediator::OnNo);
        view.BACKGROUND_CLICK.Remove(this, &ConfirmationWindowMediator::BackgroundClick);
    }
    ui::GameWindowMediatorBase::HideStart();
}

}  // namespace hv::system

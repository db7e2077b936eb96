/*
 * Runs the pop-ups for choosing a name, rating the app, updating it by force and connecting an
 * account, and the account button that stands in other windows. The views hold the widgets and
 * attach to their buttons between OnEnable and OnDisable; the mediators listen to the views'
 * signals, call the managers and write the localized texts. Listeners are added and removed in
 * matching pairs of steps, so a handler added in one must be dropped in its partner. Several
 * windows are steps of a longer flow: their data carries a sequence which has to be told when the
 * window is left, or the flow stops there. The two force-update windows and the connect window
 * turn reward items into icon and text entries and draw them through one shared pooling function.
 */
#include "system/windows/PlayerWindows.hpp"

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IRateUsManager.hpp"
#include "contracts/economy/ItemCount.hpp"
#include "contracts/game/IForceUpdateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::system {

HV_COMPONENT(ChooseNameWindowView);
HV_COMPONENT(RateUsWindowView);
HV_COMPONENT(ForceUpdateRewardItemView);
HV_COMPONENT(AbstractForceUpdateWindowView);
HV_COMPONENT(ForceUpdateRequiredWindowView);
HV_COMPONENT(ForceUpdateCompletedWindowView);
HV_COMPONENT(ConnectCorvellaIDWindowView);
HV_COMPONENT(FacebookButtonView);
HV_WINDOW(ChooseNameWindowMediator);
HV_WINDOW(RateUsWindowMediator);
HV_WINDOW(ForceUpdateRequiredWindowMediator);
HV_WINDOW(ForceUpdateCompletedWindowMediator);
HV_WINDOW(ConnectCorvellaIDWindowMediator);

using game::LocalesCategory;
using level::CharacterAnimationType;
using ui::WindowId;

namespace {

// Puts the id in place of the first "{0}" only, the 3 being the length of that mark. For example
// "app/{0}/rate" with "42" gives "app/42/rate", while an address without the mark comes back
// unchanged. The address is taken by value, so the caller's string is not edited.
std::string WithId(std::string uri, const std::string& id) {
    const size_t at = uri.find("{0}");
    return at == std::string::npos ? uri : uri.replace(at, 3, id);
}

/// The least number of characters of a nickname.
constexpr size_t MinNameLength = 3;

/// Where the rate-us fox stands, under the title and with its feet clear of the stars beneath it.
constexpr Vec3 RateUsMascotAt{0, -612, 0};
// Used with the position by both ShowStart and SpawnCharacter, so the mascot that replaces the
// first one stands at the same place and size.
constexpr float RateUsMascotScale = 0.85f;

}  // namespace

// The choose-name window.

void ChooseNameWindowView::Describe(Fields<ChooseNameWindowView>& f) {
    f.Base<GameWindowView>();
    f("textInput", &ChooseNameWindowView::_textInput);
    f("descriptionText", &ChooseNameWindowView::_descriptionText);
    f("inputDefaultText", &ChooseNameWindowView::_inputDefaultText);
    f("textButtonEnter", &ChooseNameWindowView::_textButtonEnter);
    f("textButtonCencel", &ChooseNameWindowView::_textButtonCencel);
    f("buttonYes", &ChooseNameWindowView::_buttonYes);
    f("buttonNo", &ChooseNameWindowView::_buttonNo);
}

// A missing input field reads as an empty name, which OnClickYesSignal then turns down as too
// short.
std::string ChooseNameWindowView::InputText() const { return _textInput ? _textInput->GetText() : ""; }

void ChooseNameWindowView::ClearInputText() {
    if (_textInput) _textInput->SetTextWithoutNotify({});
}

void ChooseNameWindowView::SetFocusOnTextInput() {
    if (_textInput) EventSystem::Select(&_textInput->Object());
}

// The description is looked up in the UI category and the other four texts in Teams, so a key
// moved to another category has to be changed here as well.
void ChooseNameWindowView::SetLocalizations(game::IHVLocalizationManager& localization) {
    SetTitleLabel(localization.Localize("TXT_CHOOSE_NAME", LocalesCategory::Teams));
    SetText(_descriptionText, localization.Localize("TXT_ENTER_NAME", LocalesCategory::UI));
    SetText(_inputDefaultText, localization.Localize("TXT_TYPE_NAME_HERE", LocalesCategory::Teams));
    SetText(_textButtonEnter, localization.Localize("BTN_ENTER", LocalesCategory::Teams));
    SetText(_textButtonCencel, localization.Localize("BTN_NO", LocalesCategory::Teams));
}

// Clears the field on each enabling, so a name typed in an earlier opening does not come back with
// a reused view.
void ChooseNameWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_buttonYes) _buttonYes->onClick.Add(this, &ChooseNameWindowView::OnYes);
    if (_buttonNo) _buttonNo->onClick.Add(this, &ChooseNameWindowView::OnNo);
    ClearInputText();
}

void ChooseNameWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_buttonYes) _buttonYes->onClick.Remove(this, &ChooseNameWindowView::OnYes);
    if (_buttonNo) _buttonNo->onClick.Remove(this, &ChooseNameWindowView::OnNo);
}

std::shared_ptr<ChooseNameWindowData> ChooseNameWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ChooseNameWindowData>(persistence::NamesSource::Settings);
}

void ChooseNameWindowMediator::UpdateLocales() { Target()->SetLocalizations(*_hvLocalizationManager); }

// The signals bound here are dropped in HideEnd, not in HideStart. The field is emptied before it
// takes the focus, so the player starts typing in an empty box.
void ChooseNameWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    if (const auto data = Data()) data->SetWindow(WindowId::CHOOSE_PLAYER_NAME);
    ChooseNameWindowView& view = *Target();
    view.OnClickYesSignal.Add(this, &ChooseNameWindowMediator::OnClickYesSignal);
    view.OnClickNoSignal.Add(this, &ChooseNameWindowMediator::OnClickNoSignal);
    view.ClearInputText();
    view.SetFocusOnTextInput();
}

// Checks the name in two steps, first its length here and then the player manager's own rules.
// Either refusal empties the field, shows a hint and leaves the window open for another try; only
// an accepted name closes it and completes the sequence.
void ChooseNameWindowMediator::OnClickYesSignal() {
    ChooseNameWindowView& view = *Target();
    // Every kind of space counts, the wide one of the Asian keyboards among them.
    const std::string name(unicode::Trim(view.InputText()));
    // Counts decoded characters, not bytes: "Zoë" takes four bytes in UTF-8 but counts as three
    // characters and passes, while "é1" takes three bytes and is refused with two. Since the name
    // is already trimmed, "  Al " counts as two as well.
    if (unicode::Decode(name).size() < MinNameLength) {
        view.ClearInputText();
        return Notify("TXT_NOT_ENOUGH_CHARACTERS", {});
    }
    // Taken before Close, so that completing the sequence afterwards does not depend on the window
    // still holding its data.
    const auto data = Data();
    const std::string refusal =
        _playerManager->SetName(name, data ? data->NameSource : persistence::NamesSource::Settings, true);
    // An empty answer means that the name was accepted. Otherwise the answer is itself the text
    // for the player, so it is passed on as text and not as a localization key.
    if (!refusal.empty()) {
        view.ClearInputText();
        return Notify({}, refusal);
    }
    // The window is told to close before the sequence hears of the success, so a next step that
    // opens its own window does not start under this one.
    Close(false);
    if (data) data->RaiseOnSequenceCompleted();
}

// Callers fill one of the two arguments: a key for a localized message, or a finished text with
// the key left empty. The hint already showing is hidden first, so repeated wrong entries replace
// the message.
void ChooseNameWindowMediator::Notify(std::string key, std::string text) {
    if (!_hintManager) return;
    _hintManager->HideNotification();
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    hint.messageKey = std::move(key);
    hint.localeCategory = LocalesCategory::Teams;
    // Left unset when there is no text, so a hint with only a key carries no empty extra line.
    if (!text.empty()) hint.additionalText = std::move(text);
    hint.position = tutorials::PopupPosition::Center;
    hint.showTime = 2;
    _hintManager->Notify(std::move(hint));
}

// Leaving by the icon counts as turning the request down, so the sequence is aborted and not
// completed.
void ChooseNameWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void ChooseNameWindowMediator::BackgroundClick() {
    Close(false);
    // The flow that opened the window must hear that it was turned away, or it waits for ever.
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void ChooseNameWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The view may be gone by the time hiding ends. The mascot is despawned in either case,
    // because it is handled through the character manager and not through the view.
    if (Target()) {
        Target()->OnClickYesSignal.Remove(this, &ChooseNameWindowMediator::OnClickYesSignal);
        Target()->OnClickNoSignal.Remove(this, &ChooseNameWindowMediator::OnClickNoSignal);
    }
    DespawnMascot(_characterManager);
}

// The rate-us window.

void RateUsWindowView::Describe(Fields<RateUsWindowView>& f) {
    f.Base<GameWindowView>();
    f("descriptionText", &RateUsWindowView::_descriptionText);
    f("rateUpButton", &RateUsWindowView::_rateUpButton);
    f("rateDounButton", &RateUsWindowView::_rateDounButton);
    f("characterContainer", &RateUsWindowView::_characterContainer);
}

std::string RateUsWindowView::DescriptionText() const { return _descriptionText ? _descriptionText->GetText() : ""; }
void RateUsWindowView::SetDescriptionText(std::string text) { SetText(_descriptionText, std::move(text)); }

// An animator without an "Idle" state is left as it is, so a prefab that lacks the star animation
// still works as a window.
void RateUsWindowView::PlayStars() {
    if (_showHideAnimator && _showHideAnimator->HasState("Idle")) _showHideAnimator->Play("Idle", 0);
}

void RateUsWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_rateUpButton) _rateUpButton->onClick.Add(this, &RateUsWindowView::OnUp);
    if (_rateDounButton) _rateDounButton->onClick.Add(this, &RateUsWindowView::OnDown);
}

void RateUsWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_rateUpButton) _rateUpButton->onClick.Remove(this, &RateUsWindowView::OnUp);
    if (_rateDounButton) _rateDounButton->onClick.Remove(this, &RateUsWindowView::OnDown);
}

std::string RateUsWindowMediator::IosLink() {
    return std::to_string(persistence::ProjectSettingsConstants::IOS_APP_ID());
}

std::string RateUsWindowMediator::AndroidLink() { return std::string(AppInfo::Identifier); }

// Only the iPhone player gets the iOS address with the numeric app id; every other platform falls
// to the Android address with the application identifier.
std::string RateUsWindowMediator::StoreLink() {
    namespace constants = persistence::ProjectSettingsConstants;
    return AppInfo::Platform() == RuntimePlatform::IPhonePlayer
               ? WithId(constants::RATE_US_IOS_URI(), IosLink())
               : WithId(constants::RATE_US_ANDROID_URI(), AndroidLink());
}

void RateUsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    // Makes the dislike button work from the start of an opening, without waiting for the delayed
    // EnableSupport of an earlier one.
    _supportClickEnabled = true;
    // The task is kept so that HideEnd can abort it if the window goes before the delay of 0.5 has
    // passed.
    _characterSpawnTask = _manageableTaskScheduler->Execute({this, &RateUsWindowMediator::SpawnCharacter}, 0.5f);
    // Saved on opening and not on an answer, so a player who closes the window without rating
    // still has the time recorded.
    _rateUsManager->SaveRateUsOpenTime();
}

void RateUsWindowMediator::UpdateLocales() {
    Target()->SetDescriptionText(Localize("TITLE_RATE_US"));
    Target()->SetTitleLabel(Localize("TXT_RATE_US"));
}

// Shows the mascot at once; SpawnCharacter replaces it later and starts the stars. All six
// listeners are dropped again in HideStart, and the two on the exit manager lead to one handler,
// so the back and escape signals act alike.
void RateUsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    RateUsWindowView& view = *Target();
    view.RATE_UP_CLICK.Add(this, &RateUsWindowMediator::OnRateUpClick);
    view.RATE_DOUN_CLICK.Add(this, &RateUsWindowMediator::OnDizlike);
    view.BACKGROUND_CLICK.Add(this, &RateUsWindowMediator::OnBackgroundClick);
    view.CLOSE_BUTTON_CLICK.Add(this, &RateUsWindowMediator::OnCloseClick);
    _exitManager->BACK_PRESSED.Add(this, &RateUsWindowMediator::OnEscapePressed);
    _exitManager->ESCAPE_PRESSED.Add(this, &RateUsWindowMediator::OnEscapePressed);
    SpawnMascot(_characterManager, view.CharacterContainer(), RateUsMascotAt, RateUsMascotScale,
                CharacterAnimationType::Rate_us2);
}

void RateUsWindowMediator::SpawnCharacter(Task&) {
    // The task has run, so its handle is forgotten first; HideEnd then aborts only a task that is
    // still waiting.
    _characterSpawnTask = nullptr;
    if (!Target()) return;
    if (Target()->CharacterContainer()) {
        // ShowStart has already placed a mascot, so it is removed before the new one is spawned;
        // otherwise two would be asked for in the same spot. A view without a container skips both
        // steps and still plays the stars.
        DespawnMascot(_characterManager);
        SpawnMascot(_characterManager, Target()->CharacterContainer(), RateUsMascotAt, RateUsMascotScale,
                    CharacterAnimationType::Rate_us2);
    }
    Target()->PlayStars();
}

void RateUsWindowMediator::OnRateUpClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // Both answers are unbound before anything else happens, so a second tap while the window
    // closes can neither open the store again nor add a dislike to the like.
    Target()->RATE_UP_CLICK.Remove(this, &RateUsWindowMediator::OnRateUpClick);
    Target()->RATE_DOUN_CLICK.Remove(this, &RateUsWindowMediator::OnDizlike);
    Close(false);
    Device::OpenUrl(StoreLink());
    _rateUsManager->SaveRateUsLike();
}

// The flag lets one tap through and blocks the next ones, so quick repeated taps create one
// ticket. It is lowered before the task that raises it again is scheduled, and the window closes
// last.
void RateUsWindowMediator::OnDizlike() {
    if (!_supportClickEnabled) return;
    _soundManager->Play(game::AudioNames::TapButtonSound);
    _boAnalyticManager->CreateTicket();
    _supportClickEnabled = false;
    LogSupport(false);
    _enableSupportTask = _manageableTaskScheduler->Execute({this, &RateUsWindowMediator::EnableSupport}, 2.0f);
    _rateUsManager->SaveRateUsDizlike();
    Close(false);
}

void RateUsWindowMediator::EnableSupport(Task&) {
    _supportClickEnabled = true;
    LogSupport(true);
}

// Goes on when no window claims the back key or when this window is the one that does. The close
// then goes through the router in the data; without data or a router the key does nothing here.
void RateUsWindowMediator::OnEscapePressed() {
    // A dialog over the window takes the key first.
    if (const WindowId top = _windowsManager->BackKeyWindowId(); top != WindowId::UNDEFINED && top != Id()) return;
    if (const auto data = Data(); data && data->Router) data->Router->OnCloseClicked();
}

void RateUsWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) {
        RateUsWindowView& view = *Target();
        view.RATE_UP_CLICK.Remove(this, &RateUsWindowMediator::OnRateUpClick);
        view.RATE_DOUN_CLICK.Remove(this, &RateUsWindowMediator::OnDizlike);
        view.BACKGROUND_CLICK.Remove(this, &RateUsWindowMediator::OnBackgroundClick);
        view.CLOSE_BUTTON_CLICK.Remove(this, &RateUsWindowMediator::OnCloseClick);
    }
    // The exit manager is not part of the view, so these two are removed even when the view is
    // gone; otherwise a later key press would still call this mediator.
    _exitManager->BACK_PRESSED.Remove(this, &RateUsWindowMediator::OnEscapePressed);
    _exitManager->ESCAPE_PRESSED.Remove(this, &RateUsWindowMediator::OnEscapePressed);
}

void RateUsWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The field is emptied as the task is taken out of it, so no aborted handle stays behind.
    // Without the abort, a window closed early could get a mascot after it was hidden. The despawn
    // follows, so nothing is spawned behind it.
    if (_characterSpawnTask) std::exchange(_characterSpawnTask, {})->Abort();
    DespawnMascot(_characterManager);
}

// The reward entries and the force-update windows.

void ForceUpdateRewardItemView::Describe(Fields<ForceUpdateRewardItemView>& f) {
    f("icon", &ForceUpdateRewardItemView::_icon);
    f("text", &ForceUpdateRewardItemView::_text);
}

void ForceUpdateRewardItemView::UpdateView(shell::AsyncSpritePtr sprite, std::string text) {
    if (_icon) _icon->SetAsyncSprite(std::move(sprite));
    SetText(_text, std::move(text));
}

void ForceUpdateRewardItemView::SetScale(float scale) { Object().SetLocalScale(Vec3(scale)); }

// The item id goes into the text as well as the icon, so how a quantity is written may depend on
// the item.
ForceUpdateRewardItemEntity MakeRewardEntity(game::IIconService& icons, const persistence::RewardItem& item) {
    return {icons.GetGeneralItemIconOutline(item.Id), economy::ItemCountToString(item.Id, item.Quantity)};
}

void AbstractForceUpdateWindowView::Describe(Fields<AbstractForceUpdateWindowView>& f) {
    f.Base<GameWindowView>();
    f("notificationMessageText", &AbstractForceUpdateWindowView::_notificationMessageText);
    f("actionButton", &AbstractForceUpdateWindowView::_actionButton);
    f("characterRoot", &AbstractForceUpdateWindowView::_characterRoot);
    // Required because UpdateView and Dispose use the pool without testing it, while a missing
    // action button is simply skipped when the listeners are bound.
    f("rewardViewFactory", &AbstractForceUpdateWindowView::_rewardViewFactory).Required();
}

void AbstractForceUpdateWindowView::SetNotificationMessage(std::string text) {
    SetText(_notificationMessageText, std::move(text));
}

void AbstractForceUpdateWindowView::SetActionButtonTitle(std::string text) {
    SetButtonLabel(_actionButton, std::move(text));
}

// Redraws the whole list: the old entries go back to the pool first, so two rewards followed by
// one leave one on the screen and not three. The pool's own object is switched with the list,
// which hides the whole reward area when it is empty. Both the force-update views and the connect
// view draw through here.
void ShowRewards(ComponentPoolFactory& pool, const std::vector<ForceUpdateRewardItemEntity>& entries) {
    pool.ReleaseAllInstances();
    // Without a reward there is nothing to promise.
    pool.Object().SetActive(!entries.empty());
    for (const ForceUpdateRewardItemEntity& item : entries) {
        if (auto* view = pool.Get<ForceUpdateRewardItemView>()) view->UpdateView(item.Sprite, item.Text);
    }
}

void AbstractForceUpdateWindowView::UpdateView(const ForceUpdateRewardEntity& entity) {
    ShowRewards(*_rewardViewFactory, entity.Items);
}

void AbstractForceUpdateWindowView::Dispose() { _rewardViewFactory->ReleaseAllInstances(); }

void AbstractForceUpdateWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_actionButton) _actionButton->onClick.Add(this, &AbstractForceUpdateWindowView::OnAction);
}

void AbstractForceUpdateWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_actionButton) _actionButton->onClick.Remove(this, &AbstractForceUpdateWindowView::OnAction);
}

std::shared_ptr<game::ForceUpdateRequiredWindowData> ForceUpdateRequiredWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<game::ForceUpdateRequiredWindowData>();
    data->Rewards = {{economy::GeneralItemId::Coin, 500}, {economy::GeneralItemId::InfinityLives, 3600}};
    data->DisableBack = true;
    return data;
}

std::string ForceUpdateRequiredWindowMediator::StorePage() {
    return WithId(persistence::ProjectSettingsConstants::RATE_US_ANDROID_URI(), std::string(AppInfo::Identifier));
}

// The rewards come from the data the window was opened with. Without data the entity stays empty,
// which makes ShowRewards hide the reward area.
ForceUpdateRewardEntity ForceUpdateRequiredWindowMediator::Entity() {
    ForceUpdateRewardEntity entity;
    if (const auto data = Data()) {
        for (const persistence::RewardItem& item : data->Rewards)
            entity.Items.push_back(MakeRewardEntity(*_iconService, item));
    }
    return entity;
}

void ForceUpdateRequiredWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_FORCE_UPDATE"));
    Target()->SetNotificationMessage(Localize("TXT_FORCE_UPDATE"));
    Target()->SetActionButtonTitle(Localize("BTN_UPDATE"));
}

// The base handling runs first and the store page opens after it; this override does not itself
// close the window.
void ForceUpdateRequiredWindowMediator::ActionClickedCallback() {
    AbstractForceUpdateWindowMediator::ActionClickedCallback();
    Device::OpenUrl(StorePage());
}

std::shared_ptr<ForceUpdateCompletedWindowData> ForceUpdateCompletedWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ForceUpdateCompletedWindowData>();
}

// Reads the reward from the config and not from the window's data, the same source that
// ActionClickedCallback hands to the reward window, so the entries shown and those animated agree.
ForceUpdateRewardEntity ForceUpdateCompletedWindowMediator::Entity() {
    ForceUpdateRewardEntity entity;
    for (const persistence::RewardItem& item : _localDataManager->Config().forceUpdateReward)
        entity.Items.push_back(MakeRewardEntity(*_iconService, item));
    return entity;
}

void ForceUpdateCompletedWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_SUCCESSFUL_UPDATE"));
    Target()->SetNotificationMessage(Localize("TXT_SUCCESSFUL_UPDATE"));
    Target()->SetActionButtonTitle(Localize("BTN_CONTINUE"));
}

// Collects the reward, closes, and then passes the flow on exactly once: either directly, or
// through the reward window when there is one.
void ForceUpdateCompletedWindowMediator::ActionClickedCallback() {
    // One tap per opening: the button stays bound while the window hides.
    if (std::exchange(_isCollected, true)) return;
    AbstractForceUpdateWindowMediator::ActionClickedCallback();
    // Collected before the close and before any animation, so the reward does not depend on the
    // reward window being opened or finished.
    if (_forceUpdateManager) _forceUpdateManager->CollectReward();
    const auto data = Data();
    // The sequence is copied out before Close and captured by value below, so the callback can
    // still reach it after this window has let go of its data.
    _cachedSequence = data ? data->Sequence : nullptr;
    Close(false);
    // Calling ABORTED is how the flow moves on from here, even though the reward was taken; the
    // connect window does the same after a login. A missing sequence or an empty callback is
    // passed over.
    const Callback goOn{this, [sequence = _cachedSequence] {
                            if (sequence && sequence->ABORTED) sequence->ABORTED();
                        }};
    // Until the game can animate rewards, the chain goes on at once.
    const ui::WindowRow* rewardWindow = ui::WindowTable::Find(WindowId::ACHIEVE_REWARD);
    // A row without a class counts as no window at all. When the window does exist, it receives
    // the callback and goOn is not called here, so the flow does not advance twice.
    if (!rewardWindow || !rewardWindow->Class()) return goOn();
    auto reward = std::make_shared<AnimateAchieveRewardWindowData>();
    reward->Rewards = _localDataManager->Config().forceUpdateReward;
    reward->Callback = goOn;
    _windowsManager->Open(WindowId::ACHIEVE_REWARD, std::move(reward));
}

void ForceUpdateCompletedWindowMediator::CloseByIconClick() {
    AbstractForceUpdateWindowMediator::CloseByIconClick();
    // The reward stays due, and the launch pop-ups go on without it.
    if (const auto data = Data(); data && !_isCollected) data->RaiseOnSequenceAborted();
}

// The account connect window and button.

void ConnectCorvellaIDWindowView::Describe(Fields<ConnectCorvellaIDWindowView>& f) {
    f.Base<GameWindowView>();
    f("desciption", &ConnectCorvellaIDWindowView::_desciption);
    f("desciption2", &ConnectCorvellaIDWindowView::_desciption2);
    f("claimTxt", &ConnectCorvellaIDWindowView::_claimTxt);
    f("buttonConnect", &ConnectCorvellaIDWindowView::_buttonConnect);
    f("rewardViewFactory", &ConnectCorvellaIDWindowView::_rewardViewFactory).Required();
}

void ConnectCorvellaIDWindowView::SetDescription(std::string text) { SetText(_desciption, std::move(text)); }
void ConnectCorvellaIDWindowView::SetDescription2(std::string text) { SetText(_desciption2, std::move(text)); }
// Writes to one place only: the separate claim text if the prefab has one, otherwise the label of
// the button.
void ConnectCorvellaIDWindowView::SetConnectTxt(std::string text) {
    if (_claimTxt) return SetText(_claimTxt, std::move(text));
    SetButtonLabel(_buttonConnect, std::move(text));
}

void ConnectCorvellaIDWindowView::SetData(const std::vector<ForceUpdateRewardItemEntity>& entries) {
    ShowRewards(*_rewardViewFactory, entries);
    // The second description speaks of the reward, so it is hidden together with an empty list.
    if (_desciption2) _desciption2->Object().SetActive(!entries.empty());
}

void ConnectCorvellaIDWindowView::Dispose() { _rewardViewFactory->ReleaseAllInstances(); }

void ConnectCorvellaIDWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_buttonConnect) _buttonConnect->onClick.Add(this, &ConnectCorvellaIDWindowView::OnConnect);
}

void ConnectCorvellaIDWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_buttonConnect) _buttonConnect->onClick.Remove(this, &ConnectCorvellaIDWindowView::OnConnect);
}

std::shared_ptr<ConnectCorvellaIDWindowData> ConnectCorvellaIDWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ConnectCorvellaIDWindowData>();
}

void ConnectCorvellaIDWindowMediator::UpdateLocales() {
    ConnectCorvellaIDWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_CORVELLA_ID_CONNECT"));
    view.SetDescription(Localize("TXT_CORVELLA_ID_CONNECT"));
    view.SetDescription2(Localize("TXT_CORVELLA_ID_REWARD"));
    view.SetConnectTxt(Localize("BTN_CORVELLA_ID"));
}

// The entries are built once per mediation from the connect reward; an empty reward is valid and
// leaves the window with only its connect offer.
void ConnectCorvellaIDWindowMediator::OnMediate() {
    std::vector<ForceUpdateRewardItemEntity> entries;
    for (const persistence::RewardItem& item : _corvellaIdManager->ConnectReward())
        entries.push_back(MakeRewardEntity(*_iconService, item));
    Target()->ConnectClick.Add(this, &ConnectCorvellaIDWindowMediator::OnConnectClick);
    Target()->SetData(entries);
}

void ConnectCorvellaIDWindowMediator::OnUnMediate() {
    if (Target()) Target()->ConnectClick.Remove(this, &ConnectCorvellaIDWindowMediator::OnConnectClick);
    // A later login must not reach a window that has gone.
    _corvellaIdManager->OnLoggedIn.Remove(this, &ConnectCorvellaIDWindowMediator::OnLogin);
}

// The button can be tapped again while no login has followed, so the listener is added only if it
// is not there yet, and one login gives one call. It is added before the overlay is shown, so a
// login reported during that call is heard too.
void ConnectCorvellaIDWindowMediator::OnConnectClick() {
    if (!_corvellaIdManager->OnLoggedIn.Contains({this, &ConnectCorvellaIDWindowMediator::OnLogin}))
        _corvellaIdManager->OnLoggedIn.Add(this, &ConnectCorvellaIDWindowMediator::OnLogin);
    _corvellaIdManager->ShowOverlay(WindowId::CORVELLA_ID_CONNECT);
}

void ConnectCorvellaIDWindowMediator::OnLogin() {
    // Removed before the check, so each tap listens for one event. If that event leaves the player
    // logged out, the window stays open and the next tap subscribes again.
    _corvellaIdManager->OnLoggedIn.Remove(this, &ConnectCorvellaIDWindowMediator::OnLogin);
    if (!_corvellaIdManager->IsLoggedIn()) return;
    const auto data = Data();
    // Taken before Close, since the sequence is still needed once the window has begun to go.
    _cachedSequence = data ? data->Sequence : nullptr;
    Close(false);
    if (_cachedSequence && _cachedSequence->ABORTED) _cachedSequence->ABORTED();
}

void ConnectCorvellaIDWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void FacebookButtonView::Describe(Fields<FacebookButtonView>& f) {
    // OnEnable and OnDisable use the button without a test, so it must be set; the coin text may
    // be missing.
    f("button", &FacebookButtonView::_button).Required();
    f("coins", &FacebookButtonView::_coins);
}

// Finds the label among the children of the button, and gives an empty text when there is no
// button or no label.
std::string FacebookButtonView::ButtonText() const {
    const Text* label = _button ? _button->Object().GetComponentInChildren<Text>() : nullptr;
    return label ? label->GetText() : "";
}

void FacebookButtonView::SetButtonText(std::string text) { SetButtonLabel(_button, std::move(text)); }
std::string FacebookButtonView::Coins() const { return _coins ? _coins->GetText() : ""; }
void FacebookButtonView::SetCoins(std::string text) { SetText(_coins, std::move(text)); }

void FacebookButtonView::SetIsCoinAvailable(bool isAvailable) {
    // The badge is the parent of the coin text, so switching it hides the text and whatever else
    // stands under that parent. It is switched only when its own state differs, to spare a
    // needless change.
    SceneObject* badge = _coins ? _coins->Object().Parent() : nullptr;
    if (badge && badge->ActiveSelf() != isAvailable) badge->SetActive(isAvailable);
}

void FacebookButtonView::OnEnable() { _button->onClick.Add(this, &FacebookButtonView::OnClick); }
void FacebookButtonView::OnDisable() { _button->onClick.Remove(this, &FacebookButtonView::OnClick); }

void FacebookButtonMediator::Mediate() {
    // Checked before the first subscription, so a wrong view fails without leaving this mediator
    // bound to any manager.
    if (!Target()) throw std::invalid_argument("FacebookButtonMediator: the view is no FacebookButtonView");
    Target()->CLICK.Add(this, &FacebookButtonMediator::OnClick);
    _socialManager->OnChange.Add(this, &FacebookButtonMediator::SetData);
    _application->FOCUS.Add(this, &FacebookButtonMediator::FocusChangedCallback);
    _localizationManager->OnChange.Add(this, &FacebookButtonMediator::UpdateLocales);
    // Called for the first drawing, because the subscriptions above report only later changes.
    SetData();
}

void FacebookButtonMediator::UpdateLocales() {
    if (Target()) Target()->SetButtonText(_localizationManager->Localize("BTN_CORVELLA_ID", LocalesCategory::UI));
}

// The managers' listeners are removed even without a view, since SetData uses the view untested
// and must not be called after this.
void FacebookButtonMediator::UnMediate() {
    if (Target()) Target()->CLICK.Remove(this, &FacebookButtonMediator::OnClick);
    _socialManager->OnChange.Remove(this, &FacebookButtonMediator::SetData);
    _application->FOCUS.Remove(this, &FacebookButtonMediator::FocusChangedCallback);
    _localizationManager->OnChange.Remove(this, &FacebookButtonMediator::UpdateLocales);
}

void FacebookButtonMediator::SetData() {
    // A social change is one of the answers that OnClick waits for, so the spinner is closed
    // before the button is drawn again.
    CloseSpinner();
    FacebookButtonView& view = *Target();
    const bool isLoggedIn = _corvellaIdManager->IsLoggedIn();
    UpdateLocales();
    view.GetButton()->Object().SetActive(!isLoggedIn);
    const std::vector<persistence::RewardItem> reward = _corvellaIdManager->ConnectReward();
    // Only the first reward item gives the number: a reward of 500 coins followed by another item
    // shows "500". The badge under it also needs a logged-out player without the CorvellaID item,
    // so with that item in the inventory the text is set but stays hidden.
    view.SetCoins(reward.empty() ? std::string() : std::to_string(reward.front().Quantity));
    // Without a connect reward there are no coins to show.
    view.SetIsCoinAvailable(!reward.empty() && !isLoggedIn &&
                            !_inventoryManager->IsContains(economy::GeneralItemId::CorvellaID));
}

void FacebookButtonMediator::OnClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // The button stands in level windows, which carry their level's flow: offline the notice opens over the window
    // rather than closing it to open it again without its data.
    if (!_networkManager->IsInternetAvailable()) return _confirmationWindowService->OpenNoInternetConnectionWindow();
    // Opened before the request starts. It is taken down by SetData on a social change, or by
    // FocusChangedCallback when the player comes back to the game.
    _windowsManager->Open(WindowId::SPINNER);
    _socialService->ProcessFBButton(_windowsManager->CurrentPopupId(), {});
}

void FacebookButtonMediator::FocusChangedCallback(bool isFocused) {
    // Coming back ends the wait even if no social change was reported, for instance when the
    // player gave up outside the game. Losing the focus changes nothing.
    if (isFocused) CloseSpinner();
}

// Closes the spinner only if it is in the list, so SetData can call this on each refresh, the
// first one included. It returns straight after Close, because closing may change the list being
// walked.
void FacebookButtonMediator::CloseSpinner() {
    for (const ui::WindowIdData& window : _windowsManager->WindowIdList()) {
        if (window.Id == WindowId::SPINNER) return _windowsManager->Close(WindowId::SPINNER);
    }
}

}  // namespace hv::system

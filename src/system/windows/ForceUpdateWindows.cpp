/*
 * Drives two windows around a forced update: one sends the player to the store, the other hands
 * out the reward once the update is done. Both fill the same kind of view, but the first takes its
 * rewards from the window data and the second from the local configuration. A tap goes from the
 * button through the view's ACTION_CLICKED to the mediator's ActionClickedCallback. In the
 * completed window that step collects the reward, closes the window and lets the waiting sequence
 * go on, either directly or through a reward window.
 */
#include "system/windows/ForceUpdateWindows.hpp"

#include "contracts/game/IIconService.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/StoreLink.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::system {

HV_COMPONENT(AbstractForceUpdateWindowView);
HV_COMPONENT(ForceUpdateRequiredWindowView);
HV_COMPONENT(ForceUpdateCompletedWindowView);
HV_WINDOW(ForceUpdateRequiredWindowMediator);
HV_WINDOW(ForceUpdateCompletedWindowMediator);

using ui::WindowId;

void AbstractForceUpdateWindowView::Describe(Fields<AbstractForceUpdateWindowView>& f) {
    f.Base<GameWindowView>();
    f("notificationMessageText", &AbstractForceUpdateWindowView::_notificationMessageText);
    f("actionButton", &AbstractForceUpdateWindowView::_actionButton);
    f("characterRoot", &AbstractForceUpdateWindowView::_characterRoot);
    // Required because UpdateView and Dispose use the factory without a null test, while the
    // action button is tested before use.
    f("rewardViewFactory", &AbstractForceUpdateWindowView::_rewardViewFactory).Required();
}

void AbstractForceUpdateWindowView::SetNotificationMessage(std::string text) {
    SetText(_notificationMessageText, std::move(text));
}

void AbstractForceUpdateWindowView::SetActionButtonTitle(std::string text) {
    SetButtonLabel(_actionButton, std::move(text));
}

void AbstractForceUpdateWindowView::UpdateView(const ForceUpdateRewardEntity& entity) {
    ShowRewards(*_rewardViewFactory, entity.Items);
}

void AbstractForceUpdateWindowView::Dispose() { _rewardViewFactory->ReleaseAllInstances(); }

void AbstractForceUpdateWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    // Added on enable and removed on disable, so showing the view again does not bind the button
    // twice.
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

ForceUpdateRewardEntity ForceUpdateRequiredWindowMediator::Entity() {
    ForceUpdateRewardEntity entity;
    // Without window data the entity stays empty, and ShowRewards then hides the reward pool.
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

void ForceUpdateRequiredWindowMediator::ActionClickedCallback() {
    // The base plays the sound. Unlike the completed window's callback, this one does not call
    // Close, so a tap alone does not dismiss the window.
    AbstractForceUpdateWindowMediator::ActionClickedCallback();
    Device::OpenUrl(StorePage());
}

std::shared_ptr<ForceUpdateCompletedWindowData> ForceUpdateCompletedWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ForceUpdateCompletedWindowData>();
}

ForceUpdateRewardEntity ForceUpdateCompletedWindowMediator::Entity() {
    ForceUpdateRewardEntity entity;
    // Reads the same configured list that ActionClickedCallback passes to the reward window, so
    // the player sees there what was announced here.
    for (const persistence::RewardItem& item : _localDataManager->Config().forceUpdateReward)
        entity.Items.push_back(MakeRewardEntity(*_iconService, item));
    return entity;
}

void ForceUpdateCompletedWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_SUCCESSFUL_UPDATE"));
    Target()->SetNotificationMessage(Localize("TXT_SUCCESSFUL_UPDATE"));
    Target()->SetActionButtonTitle(Localize("BTN_CONTINUE"));
}

void ForceUpdateCompletedWindowMediator::ActionClickedCallback() {
    // One tap per opening: the button stays bound while the window hides.
    if (std::exchange(_isCollected, true)) return;
    AbstractForceUpdateWindowMediator::ActionClickedCallback();
    // A missing manager skips only the collecting; the window still closes and the sequence still
    // goes on.
    if (_forceUpdateManager) _forceUpdateManager->CollectReward();
    const auto data = Data();
    // Taken before Close, so the steps below do not depend on the window data once the window is
    // closing.
    _cachedSequence = data ? data->Sequence : nullptr;
    Close(false);
    // The lambda captures the shared pointer by value, which keeps the sequence alive until the
    // callback runs. Going on is signalled through ABORTED, and a null sequence or an unset
    // handler makes it do nothing.
    const Callback goOn{this, [sequence = _cachedSequence] {
                            if (sequence && sequence->ABORTED) sequence->ABORTED();
                        }};
    // Until the game can animate rewards, the chain goes on at once.
    const ui::WindowRow* rewardWindow = ui::WindowTable::Find(WindowId::ACHIEVE_REWARD);
    // Covers both a window that has no row in the table and a row that has no class to open.
    if (!rewardWindow || !rewardWindow->Class()) return goOn();
    auto reward = std::make_shared<AnimateAchieveRewardWindowData>();
    reward->Rewards = _localDataManager->Config().forceUpdateReward;
    // Handed over rather than run here, so from now on it is the reward window that lets the
    // sequence continue.
    reward->Callback = goOn;
    _windowsManager->Open(WindowId::ACHIEVE_REWARD, std::move(reward));
}

void ForceUpdateCompletedWindowMediator::CloseByIconClick() {
    AbstractForceUpdateWindowMediator::CloseByIconClick();
    // The reward stays due, and the launch pop-ups go on without it.
    if (const auto data = Data(); data && !_isCollected) data->RaiseOnSequenceAborted();
}

}  // namespace hv::system

/*
 * Fills and settles two gift windows that share one view. On opening, each mediator asks its
 * manager for the rewards on offer, turns them into icon and text entries, and the view draws
 * these with pooled rows. A press on the claim button travels through CLAIM to the mediator, and a
 * request to close ends in the same claim. The welcome-back gift is collected and its window
 * closed in one go, while the system reward closes only from the collect callback. Both pass on
 * the ABORTED callback of the sequence that opened them.
 */
#include "rewards/bonus/GiftWindows.hpp"

#include "contracts/economy/ItemCount.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/rewards/ISystemRewardManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::rewards {

HV_COMPONENT(GiftRewardItemView);
// GiftWindowView has no registration of its own: its fields reach the two concrete windows through
// f.Base in their Describe.
HV_COMPONENT(WelcomeBackWindowView);
HV_COMPONENT(SystemRewardWindowView);
HV_WINDOW(WelcomeBackWindowMediator);
HV_WINDOW(SystemRewardWindowMediator);

using game::LocalesCategory;
using persistence::RewardItem;

namespace {

constexpr Vec3 MascotPosition{0, -380, 0};

/// The flight of the rewards ends after the window has gone, so this holds only the chain.
Callback AbortSequence(std::shared_ptr<ui::SequenceData> sequence) {
    return Callback([sequence = std::move(sequence)] {
        // A null sequence or an empty ABORTED makes this a no-op, so a window opened without data
        // needs no separate case.
        if (sequence && sequence->ABORTED) sequence->ABORTED();
    });
}

}  // namespace

void GiftRewardItemView::Describe(Fields<GiftRewardItemView>& f) {
    f("icon", &GiftRewardItemView::_icon);
    f("text", &GiftRewardItemView::_text);
}

void GiftRewardItemView::UpdateView(shell::AsyncSpritePtr sprite, std::string text) {
    if (_icon) _icon->SetAsyncSprite(std::move(sprite));
    SetText(_text, std::move(text));
}

void GiftWindowView::Describe(Fields<GiftWindowView>& f) {
    f.Base<GameWindowView>();
    f("messageText", &GiftWindowView::_messageText);
    // Required, like the factory below, because the methods here dereference both without a null
    // check.
    f("claimButton", &GiftWindowView::_claimButton).Required();
    f("characterContainer", &GiftWindowView::_characterContainer);
    f("rewardViewFactory", &GiftWindowView::_rewardViewFactory).Required();
}

void GiftWindowView::SetMessageText(std::string text) { SetText(_messageText, std::move(text)); }
void GiftWindowView::SetClaimText(std::string text) { SetButtonLabel(_claimButton, std::move(text)); }

void GiftWindowView::SetRewards(const std::vector<GiftRewardItemEntity>& entries) {
    // Rows from an earlier call go back first, so a second call replaces the rewards instead of
    // adding to them, and an empty list clears the row.
    _rewardViewFactory->ReleaseAllInstances();
    for (const GiftRewardItemEntity& entry : entries) {
        if (auto* view = _rewardViewFactory->Get<GiftRewardItemView>()) view->UpdateView(entry.Sprite, entry.Text);
    }
}

void GiftWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    _claimButton->onClick.Add(this, &GiftWindowView::OnClaim);
}

void GiftWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    _claimButton->onClick.Remove(this, &GiftWindowView::OnClaim);
}

// Welcome back.

std::shared_ptr<WelcomeBackWindowData> WelcomeBackWindowMediator::SampleData(IInjector& injector) {
    // The window shows the pending gift, so the sample makes the largest one pending.
    auto* manager = dynamic_cast<WelcomeBackManager*>(injector.Get<IWelcomeBackManager>());
    // A gift already pending is kept. The emptiness test must precede back(), which is undefined
    // on an empty list.
    if (manager && manager->Config && !manager->Config->Rewards.empty() && !manager->HasPendingReward())
        manager->PendingRewardID = manager->Config->Rewards.back().ID;
    return std::make_shared<WelcomeBackWindowData>();
}

void WelcomeBackWindowMediator::OnMediate() {
    std::vector<GiftRewardItemEntity> entries;
    // With nothing pending the list is empty and the window opens without reward rows.
    for (const RewardItem& item : _welcomeBackManager->PendingRewardItems().value_or(std::vector<RewardItem>()))
        entries.push_back(
            {_iconService->GetGeneralItemIconOutline(item.Id), economy::ItemCountToString(item.Id, item.Quantity)});
    Target()->SetRewards(entries);
    Target()->CLAIM.Add(this, &WelcomeBackWindowMediator::OnClaim);
    PlaceMascot({Target()->CharacterContainer(), MascotPosition, 1, level::CharacterAnimationType::Idle});
}

void WelcomeBackWindowMediator::OnUnMediate() { Target()->CLAIM.Remove(this, &WelcomeBackWindowMediator::OnClaim); }

void WelcomeBackWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_WELCOME_BACK"));
    Target()->SetMessageText(Localize("TXT_WELCOME_BACK"));
    Target()->SetClaimText(Localize("BTN_CLAIM"));
}

void WelcomeBackWindowMediator::Close(bool byIconClick) {
    // The first request goes through OnClaim, which sets _isClaimed and calls Close(false), and
    // that second call gets here. The first request's byIconClick is therefore dropped.
    if (_isClaimed) return ui::GameWindowMediatorBase::Close(byIconClick);
    OnClaim();
}

void WelcomeBackWindowMediator::OnClaim() {
    // The button stays bound while the window hides.
    if (std::exchange(_isClaimed, true)) return;
    // Copied before collecting, so the flight does not depend on what the manager still reports as
    // pending afterwards.
    const std::vector<RewardItem> rewards =
        _welcomeBackManager->PendingRewardItems().value_or(std::vector<RewardItem>());
    _welcomeBackManager->CollectReward();
    const auto data = Data();
    const std::shared_ptr<ui::SequenceData> sequence = data ? data->Sequence : nullptr;
    Close(false);
    FlyRewardsToHud(*_injector, rewards, AbortSequence(sequence));
}

// The system reward.

std::shared_ptr<ui::SequenceWindowData> SystemRewardWindowMediator::SampleData(IInjector& injector) {
    // The window shows the current reward, so the sample offers one as the server would.
    if (auto* manager = injector.Get<ISystemRewardManager>(); manager && !manager->CurrentReward()) {
        persistence::CheckPersonalRewardResponse response;
        response.Rewards.push_back({.ID = "sample", .Boosters = {{11, 500}, {4, 2}, {7, 3600}}});
        manager->ProcessResponse(&response);
    }
    return std::make_shared<ui::SequenceWindowData>();
}

void SystemRewardWindowMediator::OnMediate() {
    // Lets Close accept a request again each time the window is mediated.
    _isProcessing = false;
    std::vector<GiftRewardItemEntity> entries;
    // Without a current reward the entries stay empty, and SetRewards still runs to clear the row.
    if (const persistence::SystemRewardItem* reward = _systemRewardManager->CurrentReward()) {
        for (const auto& [item, quantity] : reward->Boosters) {
            const auto id = static_cast<economy::GeneralItemId>(item);
            // Timed items in hours, as the other gifts show them: their quantity is in seconds.
            entries.push_back({_iconService->GetGeneralItemIconOutline(id), economy::ItemCountToString(id, quantity)});
        }
    }
    Target()->SetRewards(entries);
    Target()->CLAIM.Add(this, &SystemRewardWindowMediator::OnClaim);
    PlaceMascot({Target()->CharacterContainer(), MascotPosition, 1, level::CharacterAnimationType::Idle});
}

void SystemRewardWindowMediator::OnUnMediate() { Target()->CLAIM.Remove(this, &SystemRewardWindowMediator::OnClaim); }

void SystemRewardWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_SUPPORT_MESSAGE"));
    Target()->SetMessageText(Localize("TXT_SUPPORT_MESSAGE_2"));
    Target()->SetClaimText(Localize("BTN_CLAIM"));
}

void SystemRewardWindowMediator::Close(bool byIconClick) {
    // Only the first request counts; it collects the gift, and the window closes when that is done.
    if (std::exchange(_isProcessing, true)) return;
    const auto data = Data();
    // Kept in a member because OnCollected needs it after this call has returned.
    _sequence = data ? data->Sequence : nullptr;
    _systemRewardManager->CollectReward(
        {this, [this, byIconClick](bool isStateReloaded) { OnCollected(isStateReloaded, byIconClick); }});
}

void SystemRewardWindowMediator::OnCollected(bool isStateReloaded, bool byIconClick) {
    // After a state reload there is no flight, and the ABORTED callback is not handed on from
    // here. Otherwise the list passed is empty, so the call carries just that callback.
    if (!isStateReloaded) FlyRewardsToHud(*_injector, {}, AbortSequence(_sequence));
    // Calls the base directly, since this class's own Close would return at once with
    // _isProcessing set.
    ui::GameWindowMediatorBase::Close(byIconClick);
}

}  // namespace hv::rewards

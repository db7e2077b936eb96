/*
 * Shows the result of a purchase, the icons of what was granted, and the flight of granted rewards
 * to the HUD. Each mediator reads its window's data, pushes values into its view, and returns
 * control through a router or a callback held in that data. Steps that need the window fully open
 * start in ShowEnd; HideStart and UnMediate take back the confirm handler, the delayed dispatch
 * and the icon's tween. Views make no decisions: they hold scene references bound in Describe and
 * show what they are given.
 */
#include "economy/bank/PurchaseWindows.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "contracts/map/IRewardFlightTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetActive;
using ui::SetText;

HV_COMPONENT(BankPurchaseCompleteWindowView);
HV_COMPONENT(AchieveRewardOverlayItemView);
HV_COMPONENT(AchieveRewardOverlayWindowView);
HV_COMPONENT(AnimateAchieveRewardWindowView);
HV_WINDOW(BankPurchaseCompleteWindowMediator);
HV_WINDOW(AchieveRewardOverlayWindowMediator);
HV_WINDOW(AnimateAchieveRewardWindowMediator);

void BankPurchaseCompleteWindowView::Describe(Fields<BankPurchaseCompleteWindowView>& f) {
    f.Base<GameWindowView>();
    f("productIcon", &BankPurchaseCompleteWindowView::_productIcon).Required();
    f("productBackIcon", &BankPurchaseCompleteWindowView::_productBackIcon);
    f("bodyText", &BankPurchaseCompleteWindowView::_bodyText).Required();
    f("errorSign", &BankPurchaseCompleteWindowView::_errorSignObject).Required();
    f("confirmButton", &BankPurchaseCompleteWindowView::_confirmButton).Required();
    f("confirmButtonText", &BankPurchaseCompleteWindowView::_confirmButtonText);
    f("coinsSprite", &BankPurchaseCompleteWindowView::_coinsSprite).Required();
    f("boostersSprite", &BankPurchaseCompleteWindowView::_boostersSprite).Required();
    f("coinsEffect", &BankPurchaseCompleteWindowView::_coinsPS);
    f("boostersEffect", &BankPurchaseCompleteWindowView::_boostersPS);
}

// The click handler is added with this view as its owner, and OnDisable removes it by that owner.
// Without the pair, a window enabled twice would report one click twice.
void BankPurchaseCompleteWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _confirmButton->onClick.Add(this, [this] { OnConfirmClickedEvent.Invoke(); });
}

void BankPurchaseCompleteWindowView::OnDisable() {
    if (_confirmButton) _confirmButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void BankPurchaseCompleteWindowView::SetBodyText(std::string text) { SetText(_bodyText, std::move(text)); }
void BankPurchaseCompleteWindowView::SetConfirmButtonText(std::string text) {
    SetText(_confirmButtonText, std::move(text));
}

void BankPurchaseCompleteWindowView::ShowEffects(bool coins, bool boosters) {
    SetActive(_coinsPS, coins);
    SetActive(_boostersPS, boosters);
}

// Sets the sprite and turns the matching effect on, so a caller that wants no effect has to switch
// it off afterwards.
void BankPurchaseCompleteWindowView::SwitchToCoins() {
    _productIcon->SetSprite(_coinsSprite);
    ShowEffects(true, false);
}

void BankPurchaseCompleteWindowView::SwitchToCoinsWithBoosters() {
    _productIcon->SetSprite(_boostersSprite);
    ShowEffects(false, true);
}

void BankPurchaseCompleteWindowView::SetIsErrorSignEnabled(bool enabled) {
    SetActive(_errorSignObject, enabled);
    if (enabled) ShowEffects(false, false);
}

ui::WindowDataPtr BankPurchaseCompleteWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<BankPurchaseCompleteWindowData>();
    data->ProductId = "bundle2";
    data->IsSuccessful = true;
    return data;
}

void BankPurchaseCompleteWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    UpdateView();
}

bool BankPurchaseCompleteWindowMediator::IsSuccess() const {
    // An unknown product shows as a failure, whatever the flow said.
    const auto data = Data();
    return data && data->IsSuccessful && _bankManager->GetProduct(data->ProductId);
}

void BankPurchaseCompleteWindowMediator::UpdateLocales() {
    const bool success = IsSuccess();
    Target()->SetTitleLabel(Localize(success ? "TITLE_SUCCESS" : "TITLE_FAILED"));
    Target()->SetBodyText(Localize(success ? "TXT_SUCCESS" : "TXT_FAILED"));
    Target()->SetConfirmButtonText(Localize("BTN_CONTINUE"));
}

void BankPurchaseCompleteWindowMediator::UpdateView() {
    const auto data = Data();
    // Null data and an unknown id both end as an empty product, which falls to the boosters'
    // sprite below.
    const auto product = data ? _bankManager->GetProduct(data->ProductId) : std::nullopt;
    // One booster among the coins is enough to choose the boosters' sprite. A product with an
    // empty list counts as coins, because all_of holds for no elements.
    const bool onlyCoins = product && std::ranges::all_of(product->StuffList, [](const BankProductStuff& stuff) {
                               return stuff.Type == EStuffType::Coins;
                           });
    if (onlyCoins) {
        Target()->SwitchToCoins();
    } else {
        Target()->SwitchToCoinsWithBoosters();
    }
    // Has to come last: both Switch methods turn an effect on, and the error sign turns it off
    // again. In the other order a failed purchase would still play one.
    Target()->SetIsErrorSignEnabled(!IsSuccess());
}

// Confirm clicks count only from here until HideStart, so a press while the window is still
// appearing or already leaving does nothing.
void BankPurchaseCompleteWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    Target()->OnConfirmClickedEvent.Add(this, &BankPurchaseCompleteWindowMediator::OnConfirm);
}

void BankPurchaseCompleteWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) Target()->OnConfirmClickedEvent.RemoveAll(this);
}

void BankPurchaseCompleteWindowMediator::Back(bool) { OnConfirm(); }

void BankPurchaseCompleteWindowMediator::OnConfirm() {
    const auto data = Data();
    if (data && data->Router) {
        // With a router, the purchase flow decides what comes next and this method leaves the
        // window open. Only a window opened without one closes itself.
        data->Router->OnConfirmClicked();
    } else {
        Close(false);
    }
}

void AchieveRewardOverlayItemView::Describe(Fields<AchieveRewardOverlayItemView>& f) {
    f("icon", &AchieveRewardOverlayItemView::_icon).Required();
    f("text", &AchieveRewardOverlayItemView::_text);
}

void AchieveRewardOverlayItemView::UpdateView(const shell::AsyncSpritePtr& sprite, const std::string& text) {
    _icon->SetAsyncSprite(sprite);
    SetText(_text, text);
}

void AchieveRewardOverlayWindowView::Describe(Fields<AchieveRewardOverlayWindowView>& f) {
    f.Base<GameWindowView>();
    f("anchors", &AchieveRewardOverlayWindowView::_anchors).Required();
    f("item", &AchieveRewardOverlayWindowView::_item).Required();
}

// A view may already be destroyed, for instance together with its anchor, so each handle is tested
// first. Clearing the list keeps ShownCount true to what is on screen.
void AchieveRewardOverlayWindowView::DisposeSubViews() {
    for (const Handle<AchieveRewardOverlayItemView>& view : _views) {
        if (view) view->Object().Destroy();
    }
    _views.clear();
}

void AchieveRewardOverlayWindowView::OnDisable() {
    DisposeSubViews();
    GameWindowView::OnDisable();
}

void AchieveRewardOverlayWindowView::UpdateView(const AchieveRewardOverlayEntity& entity) {
    // Removes the icons of an earlier call, so that updating twice does not stack them on the same
    // anchors.
    DisposeSubViews();
    size_t next = 0;
    // With only coins, the first item is repeated on each set anchor: one coin item and five
    // anchors give five coins. A mixed list places each item once, so three items fill three
    // anchors and the loop stops; items beyond the last anchor are not shown.
    for (size_t slot = 0; slot < _anchors.size() && !entity.Items.empty(); ++slot) {
        if (!entity.IsOnlyCoins && next >= entity.Items.size()) break;
        // An unset anchor is passed over before next moves on, so no item is lost to it.
        if (!_anchors[slot]) continue;
        const AchieveRewardOverlayItemEntity& item = entity.IsOnlyCoins ? entity.Items.front() : entity.Items[next++];
        auto& view = _item.Instantiate<AchieveRewardOverlayItemView>(_anchors[slot].Get());
        view.Object().SetLocalPosition(Vec3(0));
        view.Object().SetLocalScale(Vec3(1));
        view.UpdateView(item.Sprite, item.Text);
        _views.emplace_back(view);
    }
    // Waits for the end of the loop, since only then is it known that the icon stands alone and
    // may be larger.
    if (_views.size() == 1) _views.front()->Object().SetLocalScale(Vec3(1.3f));
}

ui::WindowDataPtr AchieveRewardOverlayWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<AchieveRewardOverlayWindowData>();
    data->Items = {GeneralItemId::Coin, GeneralItemId::LineBooster, GeneralItemId::BombBooster,
                   GeneralItemId::ColorBombBooster, GeneralItemId::InfinityLives};
    return data;
}

AchieveRewardOverlayEntity AchieveRewardOverlayWindowMediator::GetEntity() const {
    AchieveRewardOverlayEntity entity;
    const auto data = Data();
    const std::vector<GeneralItemId> items = data ? data->Items : std::vector<GeneralItemId>();
    // This is also true for an empty list. The view tests for that before it takes the front item,
    // so an empty reward shows no icons.
    entity.IsOnlyCoins = std::ranges::all_of(items, [](GeneralItemId item) { return item == GeneralItemId::Coin; });
    for (GeneralItemId item : items) entity.Items.push_back({_spriteDataBaseManager->GetGeneralItemImage(item), {}});
    return entity;
}

void AchieveRewardOverlayWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    Target()->UpdateView(GetEntity());
}

void AchieveRewardOverlayWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    // The task is kept so that UnMediate can abort it. Otherwise a window removed within the 0.1
    // second delay would still report to its router.
    _dispatchTask = _taskScheduler->Execute({this, &AchieveRewardOverlayWindowMediator::Dispatch}, DispatchDelay);
}

void AchieveRewardOverlayWindowMediator::UnMediate() {
    if (_dispatchTask) _dispatchTask->Abort();
    ui::GameWindowMediatorBase::UnMediate();
}

void AchieveRewardOverlayWindowMediator::Dispatch() {
    // Opened without a flow, as a sample, it stays until it is closed.
    if (const auto data = Data(); data && data->Router) data->Router->OnRewardDispatched();
}

void AnimateAchieveRewardWindowView::Describe(Fields<AnimateAchieveRewardWindowView>& f) {
    f.Base<GameWindowView>();
    // The icon is optional: Animate tests for it and goes straight on to the rewards when there is
    // none.
    f("icon", &AnimateAchieveRewardWindowView::_icon);
}

ui::WindowDataPtr AnimateAchieveRewardWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
    data->ShowStartIcon = true;
    return data;
}

// Both paths end in AnimateAccumulatedReward, which brings the window to its end; the start icon
// is only an addition to it.
void AnimateAchieveRewardWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    const auto data = Data();
    if (data && data->ShowStartIcon) return Animate();
    AnimateAccumulatedReward();
}

void AnimateAchieveRewardWindowMediator::Animate() {
    const Handle<Image>& icon = Target()->Icon();
    if (icon) {
        SceneObject& object = icon->Object();
        object.SetActive(true);
        // The scale is zero before the tween begins, so the icon does not flash at full size.
        object.SetLocalScale(Vec3(0));
        // A world unit of a phone's portrait screen is a tenth of its height: 192 points of the layout.
        constexpr float Unit = 192;
        // The icon drops 2.5 units, 480 points, and then rises by one, 192, so it rests 288 points
        // below where it began.
        const float targetY = object.LocalPosition().y - 2.5f * Unit;
        _sequence = Tweens::NewSequence()
                        .Append(Tweens::Scale(object, 1.f, 0.5f).SetEase(Ease::Linear))
                        .Append(Tweens::LocalMoveY(object, targetY, 1.f).SetEase(Ease::InOutElastic))
                        .Append(Tweens::LocalMoveY(object, targetY + Unit, 1.f).SetEase(Ease::OutElastic))
                        .Append(Tweens::Scale(object, 0.f, 0.5f).SetEase(Ease::InExpo).SetDelay(1.7f))
                        .AppendInterval(0.5f);
        _sequence.SetOwner(*this);
    }
    // Does not wait for the icon: the rewards start in the same call, while the sequence runs
    // beside them.
    AnimateAccumulatedReward();
}

void AnimateAchieveRewardWindowMediator::AnimateAccumulatedReward() {
    if (!_flights) {
        // Without the flight to the HUD, the counters simply take their new values, and the icon has its time.
        _inventoryManager->ForceSyncCoins();
        _inventoryManager->ForceSyncVisibleItems();
        // The 4.2 seconds are the icon's growth, its two moves and the delay before it shrinks:
        // 0.5 + 1 + 1 + 1.7. Changing a duration in Animate means changing this sum too. With no
        // icon running, half a second is enough.
        const float rest = _sequence.IsActive() ? 4.2f : 0.5f;
        _flight = _scheduler->Execute({this, &AnimateAchieveRewardWindowMediator::OnTaskCompletedCallback}, rest);
        return;
    }
    _flight = _flights->AnimateAchieveDeSyncReward();
    // Completion and abort lead to the same end, because a caller waiting for the callback must be
    // released either way. Both handlers are attached before the task starts, so one that ends at
    // once is still noticed.
    _flight->Complete.Add(this, [this] { OnTaskCompletedCallback(); });
    _flight->Aborted.Add(this, [this] { OnTaskCompletedCallback(); });
    _scheduler->ExecuteImmediately(_flight);
}

void AnimateAchieveRewardWindowMediator::OnTaskCompletedCallback() {
    // Only the first call passes, so the callback runs once even if the task reports more than one
    // end.
    if (std::exchange(_finished, true)) return;
    const auto data = Data();
    if (data && data->Callback) data->Callback();
    Close(false);
}

void AnimateAchieveRewardWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    // The tween is stopped before the icon is hidden, so that it no longer moves an object on its
    // way out.
    if (_sequence.IsActive()) _sequence.Kill();
    if (Target() && Target()->Icon()) Target()->Icon()->Object().SetActive(false);
}

void AnimateAchieveRewardWindowMediator::UnMediate() {
    // Covers a window that is taken down while its sequence is still running.
    if (_sequence.IsActive()) _sequence.Kill();
    ui::GameWindowMediatorBase::UnMediate();
}

}  // namespace hv::economy

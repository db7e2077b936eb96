/*
 * Shows the multi-offer as a row of cards with a bonus, a progress bar and a countdown, and
 * carries a tap on a card through to its claim. On ShowStart the mediator builds an entity from
 * the manager, keeps it as _current and hands it to the view, which spawns a card per pack and
 * sends taps back by pack id. The pack's type then picks a purchase, a free claim or a video, each
 * run by a router whose done event leads back here. Purchases and free claims tell the manager
 * first and then swap the card for a done one in place; a video closes the window and opens it
 * again later. Listeners added while showing are removed in HideStart.
 */
#include "economy/offers/windows/MultiOfferWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::economy {

using ui::SetText;

namespace {

/// How long a card takes to turn away or back.
constexpr float CardTurnSeconds = 0.25f;

// Without a sprite the image keeps the one it has.
void SetIcon(const Handle<shell::ImageOverride>& image, const shell::AsyncSpritePtr& sprite) {
    if (image && sprite) image->SetAsyncSprite(sprite);
}

void SetActive(const Handle<Button>& button, bool active) {
    if (button && button->Object().ActiveSelf() != active) button->Object().SetActive(active);
}

}  // namespace

HV_COMPONENT(MultiOfferPackItemView);
HV_COMPONENT(MultiOfferPackView);
HV_COMPONENT(MultiOfferWindowView);
HV_WINDOW(MultiOfferWindowMediator);

// The main code writes amounts as bare numbers; with withTimes set, "5" is shown as "x5".
void MultiOfferPackItemView::Set(const MultiOfferPackItemEntity& item, bool withTimes) {
    SetIcon(_icon, item.Icon);
    SetText(_text, withTimes ? "x" + item.Amount : item.Amount);
}

void MultiOfferPackItemView::Describe(Fields<MultiOfferPackItemView>& f) {
    f("icon", &MultiOfferPackItemView::_icon);
    f("text", &MultiOfferPackItemView::_text);
}

void MultiOfferPackView::SetData(const MultiOfferPackEntity& data) {
    _data = data;
    _id = data.Id;
    SetTitle(data.Title);
    SetText(_oldPriceText, data.Price);
    SetText(_discountText, data.DiscountInPercents);
    SetText(_buttonText, data.SpecialPrice);
    // Both buttons get the same label, since a free card shows one or the other depending on the
    // video.
    SetText(_buttonWatchText, data.SpecialPrice);
    if (!data.Items.empty()) {
        SetIcon(_iconMain, data.Items[0].Icon);
        // A lone reward carries the times sign, as in "x5"; beside small rewards the large one
        // shows the bare "5", while the small ones keep their sign.
        SetText(_textAmountMain, data.Items.size() == 1 ? "x" + data.Items[0].Amount : data.Items[0].Amount);
    }
    // A card shows one reward large, or one large and two small; a reward more than that has no place.
    const bool withExtras = data.Items.size() > 1;
    if (_firstReward) {
        _firstReward->Object().SetActive(withExtras);
        if (withExtras) _firstReward->Set(data.Items[1], true);
    }
    // With two items the first small place is filled and this one is hidden; with three both are
    // filled.
    if (_secondReward) {
        _secondReward->Object().SetActive(data.Items.size() > 2);
        if (data.Items.size() > 2) _secondReward->Set(data.Items[2], true);
    }
    // The choice between the two buttons concerns free cards alone; on other cards they stay as
    // the template has them.
    if (data.Type == MultiOfferItemState::Free) {
        SetActive(_buttonWatch, data.IsRewardedVideoAvailable);
        SetActive(_button, !data.IsRewardedVideoAvailable);
    }
}

void MultiOfferPackView::SetTitle(const std::string& title) { SetText(_titleText, title); }

// Renews the translated texts without touching pictures or amounts. The stored data is changed
// along with the labels, because UpdateView later builds the done card from that data.
void MultiOfferPackView::SetTexts(const MultiOfferPackEntity& data) {
    _data.Title = data.Title;
    _data.SpecialPrice = data.SpecialPrice;
    SetTitle(data.Title);
    SetText(_buttonText, data.SpecialPrice);
    SetText(_buttonWatchText, data.SpecialPrice);
}

void MultiOfferPackView::SetAnimation(AnimationType type, const Callback& callback) {
    // The callback may be empty, so the tweens get this wrapper, which can be called either way.
    const Callback done([callback] {
        if (callback) callback();
    });
    switch (type) {
        // Nothing plays here, and the callback is not called.
        case AnimationType::OnShow: return;
        case AnimationType::OnHide:
            Tweens::Scale(Object(), 0, CardTurnSeconds).SetEase(Ease::InBack).SetOwner(*this);
            // The callback comes a full second after the start, though the shrinking itself takes
            // a quarter of that.
            Tweens::DelayedCall(1, done).SetOwner(*this);
            return;
        case AnimationType::ShowBlurred:
            Tweens::Scale(Object(), 1.08f, CardTurnSeconds).SetEase(Ease::OutQuad).SetOwner(*this);
            // The card swells for 0.25 seconds, stays so until one second has passed, and then
            // turns away in another 0.25. The callback travels on to HideBlurred, so it runs about
            // 1.25 seconds after the start.
            Tweens::DelayedCall(1, {this, [this, callback] { SetAnimation(AnimationType::HideBlurred, callback); }})
                .SetOwner(*this);
            return;
        case AnimationType::HideBlurred:
            // The card turns away edge on; the one that replaces it turns back in.
            Tweens::Scale(Object(), Vec3(0, 1, 1), CardTurnSeconds)
                .SetEase(Ease::InQuad)
                .OnComplete(done)
                .SetOwner(*this);
            return;
    }
}

// Both buttons lead to the same Click. Which of them was tapped is not passed on, as the mediator
// decides from the pack's own data.
void MultiOfferPackView::OnEnable() {
    if (_button) _button->onClick.Add(this, &MultiOfferPackView::Click);
    if (_buttonWatch) _buttonWatch->onClick.Add(this, &MultiOfferPackView::Click);
}

// Mirrors OnEnable, so that a card switched off and on again does not answer one tap twice.
void MultiOfferPackView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &MultiOfferPackView::Click);
    if (_buttonWatch) _buttonWatch->onClick.Remove(this, &MultiOfferPackView::Click);
}

void MultiOfferPackView::Describe(Fields<MultiOfferPackView>& f) {
    f("title", &MultiOfferPackView::_titleText);
    f("iconMain", &MultiOfferPackView::_iconMain);
    f("amountMain", &MultiOfferPackView::_textAmountMain);
    f("button", &MultiOfferPackView::_button);
    f("buttonWatch", &MultiOfferPackView::_buttonWatch);
    f("buttonText", &MultiOfferPackView::_buttonText);
    f("buttonWatchText", &MultiOfferPackView::_buttonWatchText);
    f("discount", &MultiOfferPackView::_discountText);
    f("oldPrice", &MultiOfferPackView::_oldPriceText);
    f("firstReward", &MultiOfferPackView::_firstReward);
    f("secondReward", &MultiOfferPackView::_secondReward);
}

// Any type other than Free or Buy gets the done card. The result is null when the template or the
// parent for the cards is missing, and callers have to check for that.
MultiOfferPackView* MultiOfferWindowView::Spawn(MultiOfferItemState type, int index) {
    const Template& card = type == MultiOfferItemState::Free  ? _freeCard
                           : type == MultiOfferItemState::Buy ? _buyCard
                                                              : _doneCard;
    if (!card || !_cards) return nullptr;
    auto& view = card.Instantiate<MultiOfferPackView>(_cards.Get());
    // The place among the siblings is the place in the row, which lets a replacement card stand
    // exactly where the old one stood.
    view.Object().SetSiblingIndex(index);
    // Done cards forward their taps too; the mediator is the one that ignores them.
    view.OnClick.Add(this, &MultiOfferWindowView::ForwardClick);
    _packViews.emplace_back(&view);
    return &view;
}

// Detaches the card and drops it from the list before destroying it, so the list keeps no entry
// for it. The caller must take whatever it still needs from the card beforehand.
void MultiOfferWindowView::Release(MultiOfferPackView& card) {
    card.OnClick.RemoveAll(this);
    std::erase(_packViews, Handle<MultiOfferPackView>(&card));
    card.Object().Destroy();
}

void MultiOfferWindowView::SetData(const MultiOfferEntity& entity) {
    // Goes over a copy, because Release erases from _packViews and would invalidate the iterators
    // of a loop over the list itself.
    for (const Handle<MultiOfferPackView>& card : std::vector(_packViews)) {
        if (card) Release(*card);
    }
    // Drops the handles the loop skipped because their card was already gone.
    _packViews.clear();
    for (const Handle<Text>& text : _extraBonusAmountTexts) SetText(text, entity.ExtraBonusCount);
    SetIcon(_extraRewardIcon, entity.ExtraBonusIcon);
    SetIcon(_extraRewardIconSmall, entity.ExtraBonusIcon);
    SetText(_extraBonusText, entity.ExtraBonusDescription);
    for (int i = 0; i < static_cast<int>(entity.Packs.size()); ++i) {
        if (MultiOfferPackView* card = Spawn(entity.Packs[i].Type, i)) card->SetData(entity.Packs[i]);
    }
    SetProgress(entity.PurchaseProgressCurrent, entity.PurchaseProgressTotal);
}

void MultiOfferWindowView::SetExtraBonusText(const std::string& text) { SetText(_extraBonusText, text); }

// The text shows both numbers and the slider their ratio: 2 of 4 gives "2/4" and 0.5. A total of
// zero empties the bar instead of dividing by it.
void MultiOfferWindowView::SetProgress(int current, int total) {
    SetText(_progressBarText, fmt::format("{}/{}", current, total));
    if (_progressBarSlider)
        _progressBarSlider->SetValueWithoutNotify(total > 0 ? static_cast<float>(current) / static_cast<float>(total)
                                                            : 0);
}

void MultiOfferWindowView::SetTimer(const std::string& text) { SetText(_timerText, text); }

void MultiOfferWindowView::HideTimer() {
    SetTimer(DEFAULT_TIME);
    if (!_timer) return;
    Tweens::Scale(*_timer, 0, 0.3f).SetDelay(0.7f).SetEase(Ease::InBack).SetOwner(*this);
}

// The bonus swells and settles once, from 1 second to 1.6 seconds after the call.
void MultiOfferWindowView::PlayComplete() {
    if (!_bonus) return;
    Tweens::NewSequence()
        .AppendInterval(1)
        .Append(Tweens::Scale(*_bonus, 1.25f, 0.25f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(*_bonus, 1, 0.35f).SetEase(Ease::OutBack))
        .SetOwner(*this);
}

// Swaps the pack's card for a done one in three steps: the old card swells, turns edge on, and the
// new one turns in at the same place. An id without a card changes nothing.
void MultiOfferWindowView::UpdateView(const std::string& id, const std::string& title) {
    const auto found = std::ranges::find_if(_packViews, [&](const auto& card) { return card && card->Id() == id; });
    if (found == _packViews.end()) return;
    const Handle<MultiOfferPackView> card = *found;
    // Cut off before the animation starts, so that further taps during its 1.25 seconds do not
    // reach the mediator.
    card->OnClick.RemoveAll(this);
    card->SetAnimation(MultiOfferPackView::AnimationType::HideBlurred,
                       {this, [this, card, title] {
                            // SetData may have released the card while the animation ran; then
                            // there is nothing left to replace.
                            if (!card) return;
                            // The place and the data are taken first, because Release ends the
                            // card.
                            const int index = card->Object().SiblingIndex();
                            MultiOfferPackEntity data = card->Data();
                            Release(*card);
                            MultiOfferPackView* done = Spawn(MultiOfferItemState::Done, index);
                            if (!done) return;
                            // Set before SetData, which would otherwise go through the button
                            // choice meant for free cards.
                            data.Type = MultiOfferItemState::Done;
                            done->SetData(data);
                            // SetData has just written the pack's old title, so the done title
                            // must come after it.
                            done->SetTitle(title);
                            // The new card starts with no width, the pose in which the old one
                            // ended, so the two halves look like one turn.
                            done->Object().SetLocalScale(Vec3(0, 1, 1));
                            Tweens::Scale(done->Object(), 1, CardTurnSeconds).SetEase(Ease::OutBack).SetOwner(*this);
                        }});
}

// The view's own tweens must not run on after it, as the card swap and the bonus both work on its
// objects.
void MultiOfferWindowView::OnDestroy() { Tweens::Kill(*this); }

void MultiOfferWindowView::Describe(Fields<MultiOfferWindowView>& f) {
    f.Base<GameWindowView>();
    // The three templates and the parent are required because no card can be spawned without them.
    // The code checks the remaining fields before using them, so a layout may leave those out.
    f("freeCard", &MultiOfferWindowView::_freeCard).Required();
    f("buyCard", &MultiOfferWindowView::_buyCard).Required();
    f("doneCard", &MultiOfferWindowView::_doneCard).Required();
    f("cards", &MultiOfferWindowView::_cards).Required();
    f("timerText", &MultiOfferWindowView::_timerText);
    f("timer", &MultiOfferWindowView::_timer);
    f("extraBonusAmountTexts", &MultiOfferWindowView::_extraBonusAmountTexts);
    f("extraBonusText", &MultiOfferWindowView::_extraBonusText);
    f("progressBar", &MultiOfferWindowView::_progressBarSlider);
    f("progressText", &MultiOfferWindowView::_progressBarText);
    f("extraRewardIcon", &MultiOfferWindowView::_extraRewardIcon);
    f("extraRewardIconSmall", &MultiOfferWindowView::_extraRewardIconSmall);
    f("bonus", &MultiOfferWindowView::_bonus);
}

ui::WindowDataPtr MultiOfferWindowMediator::SampleData(IInjector& injector) {
    // The gallery shows the pack that a new player would get, whatever the player's state.
    auto& manager = injector.Require<IKestruneMultiOfferManager>();
    // Asked for when no offer is active, so one that is already running is not replaced. This acts
    // on the injected manager itself, not on a sample of it.
    if (!manager.IsActive()) manager.CheatRequestActivity();
    return std::make_shared<MultiOfferWindowData>();
}

void MultiOfferWindowMediator::Mediate() {
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::Mediate();
}

// Translates the cards in place, from a copy of each card's data. _current keeps its old texts,
// which does no harm: after the first display only its ids, types and video flags are read.
void MultiOfferWindowMediator::UpdateLocales() {
    MultiOfferWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_MULTI_OFFER"));
    // Before the first show there are no cards yet, and the bonus line waits for them.
    if (view.Cards().empty()) return;
    view.SetExtraBonusText(Localize("TXT_MULTI_OFFER"));
    for (const Handle<MultiOfferPackView>& card : view.Cards()) {
        if (!card) continue;
        MultiOfferPackEntity pack = card->Data();
        LocalizePack(pack);
        card->SetTexts(pack);
    }
}

// Sets the title and, on free cards, the button's label. IsRewardedVideoAvailable must be settled
// before the call, as it chooses between watching and claiming.
void MultiOfferWindowMediator::LocalizePack(MultiOfferPackEntity& pack) {
    switch (pack.Type) {
        case MultiOfferItemState::Done: pack.Title = Localize("TXT_DONE"); break;
        case MultiOfferItemState::Buy: break;  // Its texts are the store's prices.
        case MultiOfferItemState::Free:
            if (pack.IsRewardedVideoAvailable) {
                pack.Title = Localize("TXT_EXIT_BANK_VIDEO_AD");
                pack.SpecialPrice = Localize("BTN_WATCH");
            } else {
                pack.Title = Localize("TXT_FREE");
                pack.SpecialPrice = Localize("BTN_CLAIM");
            }
            break;
    }
}

// Coins have two pictures: code 2 takes the second, and any other code, such as 0 or 5, takes the
// first. Other items ignore the code.
shell::AsyncSpritePtr MultiOfferWindowMediator::IconOf(GeneralItemId item, int iconCode) {
    if (item == GeneralItemId::Coin) return _icons->GetMultiOfferIcon(iconCode == 2 ? 2 : 1);
    return _icons->GetGeneralItemIcon(item);
}

// Needs the pack's Id and Type already filled in. Translation comes last because it depends on the
// video flag set here.
void MultiOfferWindowMediator::SetupByType(MultiOfferPackEntity& pack, const MultiOfferItem& item) {
    switch (pack.Type) {
        case MultiOfferItemState::Done: break;
        case MultiOfferItemState::Buy:
            // When the store gives no price, both price texts stay empty and the card is still
            // shown.
            if (const std::optional<DataPrice> price = _multiOffer->GetDataPrice(pack.Id)) {
                pack.Price = price->Price;
                pack.SpecialPrice = price->SpecialPrice;
            }
            // A DiscountFor of 30 becomes "30%".
            pack.DiscountInPercents = fmt::format("{}%", item.DiscountFor);
            break;
        case MultiOfferItemState::Free:
            // A video counts as available when the placement can play and also has a reward
            // waiting; otherwise the card falls back to the plain free claim.
            pack.IsRewardedVideoAvailable = _ads->IsPlacementAvailable(AdsPlacementId::MultyOffer) &&
                                            !_ads->GetPendingRewards(AdsPlacementId::MultyOffer).empty();
            if (pack.IsRewardedVideoAvailable) _ads->SendAvailabilityAnalytics(AdsPlacementId::MultyOffer);
            break;
    }
    LocalizePack(pack);
}

// A video grants the placement's reward and not the item's own, so the card has to show the
// former. It replaces the whole list and therefore runs after the item's rewards were added. Of
// several waiting rewards the first is shown.
void MultiOfferWindowMediator::TryChangeRewardFromPlacement(MultiOfferPackEntity& pack) {
    if (pack.Type != MultiOfferItemState::Free || !pack.IsRewardedVideoAvailable) return;
    const std::vector<persistence::RewardItem> rewards = _ads->GetPendingRewards(AdsPlacementId::MultyOffer);
    if (rewards.empty()) return;
    pack.Items = {{IconOf(rewards.front().Id, 1), std::to_string(rewards.front().Quantity)}};
}

MultiOfferEntity MultiOfferWindowMediator::GetEntity() {
    MultiOfferEntity entity;
    if (const std::optional<MultiOfferReward> bonus = _multiOffer->ExtraBonus()) {
        entity.ExtraBonusCount = std::to_string(bonus->Amount);
        entity.ExtraBonusIcon = IconOf(bonus->Type, bonus->IconCode);
    }
    entity.ExtraBonusDescription = Localize("TXT_MULTI_OFFER");
    entity.PurchaseProgressTotal = _multiOffer->TotalProgress();
    entity.PurchaseProgressCurrent = _multiOffer->CurrentProgress();
    std::vector<MultiOfferItem> items;
    // Without a pack the entity still carries the bonus and the progress, but no cards.
    if (!_multiOffer->TryGetPack(items)) return entity;
    for (const MultiOfferItem& item : items) {
        MultiOfferPackEntity pack{.Id = item.Id, .Type = _multiOffer->GetPackType(item.Id)};
        SetupByType(pack, item);
        for (const MultiOfferReward& reward : item.Rewards)
            pack.Items.push_back({IconOf(reward.Type, reward.IconCode), std::to_string(reward.Amount)});
        TryChangeRewardFromPlacement(pack);
        entity.Packs.push_back(std::move(pack));
    }
    return entity;
}

// Called once in ShowStart and then on every one-second tick, always from the current time, so a
// late tick does not make the countdown drift.
void MultiOfferWindowMediator::UpdateTimer() {
    Target()->SetTimer(
        FormatCountdown(static_cast<double>(_multiOffer->ExpireTimeStamp() - TimeHelper::UtcTimestamp())));
}

void MultiOfferWindowMediator::ShowStart() {
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::ShowStart();
    // Kept for as long as the window shows, since taps are looked up in this copy and not in the
    // manager.
    _current = GetEntity();
    Target()->SetData(_current);
    // The ticks begin in ShowEnd, so without this call the countdown would stay unset during the
    // opening.
    UpdateTimer();
    _multiOffer->OnComplete.Add(this, &MultiOfferWindowMediator::OnComplete);
    _multiOffer->OnTimeOver.Add(this, &MultiOfferWindowMediator::OnTimeOver);
    Target()->OnPackClick.Add(this, &MultiOfferWindowMediator::OnPackClick);
}

void MultiOfferWindowMediator::ShowEnd() {
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::ShowEnd();
    _timer->ONE_SECOND_TICK.Add(this, &MultiOfferWindowMediator::UpdateTimer);
}

// OnComplete and OnTimeOver may have removed their own listeners by now; these removals cover a
// window closed before either event came.
void MultiOfferWindowMediator::HideStart() {
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::HideStart();
    _multiOffer->OnComplete.Remove(this, &MultiOfferWindowMediator::OnComplete);
    _multiOffer->OnTimeOver.Remove(this, &MultiOfferWindowMediator::OnTimeOver);
    _timer->ONE_SECOND_TICK.Remove(this, &MultiOfferWindowMediator::UpdateTimer);
    // The view may already be gone when hiding starts.
    if (Target()) Target()->OnPackClick.Remove(this, &MultiOfferWindowMediator::OnPackClick);
}

void MultiOfferWindowMediator::HideEnd() {
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::HideEnd();
    // A reset that the manager holds back is carried out once the window is hidden, so the offer
    // is not cleared while its cards are still on screen.
    if (_multiOffer->IsPendingResetActivity()) _multiOffer->ResetActivity();
}

// Closing by the icon also tells the window's data, if it has any, that the sequence was aborted.
// This happens before the base closes the window.
void MultiOfferWindowMediator::Close(bool byIconClick) {
    if (byIconClick)
        if (const auto data = Data()) data->RaiseOnSequenceAborted();
    ui::GameWindowMediator<MultiOfferWindowView, MultiOfferWindowData>::Close(byIconClick);
}

// Routes a tap by the type in _current, which Success turns to Done after a claim. An id that is
// not there is ignored.
void MultiOfferWindowMediator::OnPackClick(const std::string& id) {
    const auto found = std::ranges::find(_current.Packs, id, &MultiOfferPackEntity::Id);
    if (found == _current.Packs.end()) return;
    _packToBuy = id;
    switch (found->Type) {
        case MultiOfferItemState::Free: return found->IsRewardedVideoAvailable ? ClaimByVideo() : ClaimFree();
        // What is bought or claimed stays so: its card sells nothing more.
        case MultiOfferItemState::Done: return;
        case MultiOfferItemState::Buy:
            if (_buyRouter->IsRunning()) return;
            // Added for this one purchase and removed first thing in OnBought, so that the next
            // purchase is not reported twice.
            _buyRouter->OnDoneEvent.Add(this, &MultiOfferWindowMediator::OnBought);
            _buyRouter->ProductId = id;
            _buyRouter->TransactionLocation = BankTransactionLocations::MultiOfferWindow;
            _buyRouter->IsAutoConfirm = false;
            _buyRouter->Navigate();
            return;
    }
}

void MultiOfferWindowMediator::OnBought(bool success) {
    _buyRouter->OnDoneEvent.Remove(this, &MultiOfferWindowMediator::OnBought);
    if (!success) return;
    // The manager comes before Success, which reads the progress back from it and would otherwise
    // show the count without this purchase.
    _multiOffer->HandlePackBought(_packToBuy);
    Success(_packToBuy);
}

void MultiOfferWindowMediator::ClaimFree() {
    // Checked before the id is stored, so a tap during a running claim cannot replace the id that
    // claim is waiting to use.
    if (_overlayRouter->IsRunning()) return;
    _freePackIdToAchieve = _packToBuy;
    std::vector<MultiOfferItem> items;
    _multiOffer->TryGetPack(items);
    // The router is used again for later claims, and rewards left from an earlier one would be
    // shown once more.
    _overlayRouter->Items.clear();
    for (const MultiOfferItem& item : items) {
        if (item.Type != PackType::Free) continue;
        for (const MultiOfferReward& reward : item.Rewards) _overlayRouter->Items.push_back(reward.Type);
    }
    _overlayRouter->OnDoneEvent.Add(this, &MultiOfferWindowMediator::OnFreeClaimed);
    _overlayRouter->Navigate();
}

// The result is ignored: the pack is claimed however the overlay ended.
void MultiOfferWindowMediator::OnFreeClaimed(bool) {
    _overlayRouter->OnDoneEvent.Remove(this, &MultiOfferWindowMediator::OnFreeClaimed);
    const std::string id = std::exchange(_freePackIdToAchieve, {});
    // Claimed without a video, the item grants its own rewards.
    _multiOffer->ApplyFreePack(id, true);
    Success(id);
}

void MultiOfferWindowMediator::ClaimByVideo() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Offline, this window closes before the notice opens, and no video is started.
    if (!_network->IsInternetAvailable()) {
        CloseByIconClick();
        return _confirmation->OpenNoInternetConnectionWindow();
    }
    if (_adsRouter->IsRunning()) return;
    _freePackIdToAchieve = _packToBuy;
    _adsRouter->OnDoneEvent.Add(this, &MultiOfferWindowMediator::OnVideoDone);
    _adsRouter->Placement = AdsPlacementId::MultyOffer;
    _adsRouter->IsShowOffer = false;
    _adsRouter->IsHideAnimateRewards = false;
    _adsRouter->Navigate();
}

// Runs after a failed video too. The window closes either way and, while the offer goes on, opens
// again after half a second, when ShowStart builds the cards anew; that is why Success is not
// called here.
void MultiOfferWindowMediator::OnVideoDone(bool success) {
    _adsRouter->OnDoneEvent.Remove(this, &MultiOfferWindowMediator::OnVideoDone);
    const std::string id = std::exchange(_freePackIdToAchieve, {});
    CloseByIconClick();
    // The video earned the placement's reward, which the flow has granted; the item is only marked.
    if (success) _multiOffer->ApplyFreePack(id, false);
    // A claim that completed the pack leaves nothing to come back to.
    if (_multiOffer->IsPendingResetActivity() || _multiOffer->TotalProgress() == 0) return;
    // The task takes the windows manager and not this mediator, whose window has been closed by
    // the time the delay ends.
    ui::IWindowsManager* windows = &*_windowsManager;
    _taskScheduler->Execute(TaskAction(&*_adsRouter, [windows](Task&) { windows->Open(ui::WindowId::MULTI_OFFER); }),
                            TaskDelay(0.5f));
}

void MultiOfferWindowMediator::Success(const std::string& id) {
    // The result may arrive after the window has gone. The manager already knows of the claim, so
    // just the display is skipped.
    if (!Target()) return;
    Target()->SetProgress(_multiOffer->CurrentProgress(), _multiOffer->TotalProgress());
    const auto found = std::ranges::find(_current.Packs, id, &MultiOfferPackEntity::Id);
    if (found == _current.Packs.end()) return;
    found->State = MultiOfferPackEntity::PackState::Bought;
    // The new card forwards its taps as well, and this mark sends them to the branch that does
    // nothing.
    found->Type = MultiOfferItemState::Done;
    Target()->UpdateView(id, Localize("TXT_DONE"));
}

void MultiOfferWindowMediator::OnComplete() {
    // Removes itself so that the bonus plays once per showing; ShowStart adds it again.
    _multiOffer->OnComplete.Remove(this, &MultiOfferWindowMediator::OnComplete);
    Target()->PlayComplete();
}

void MultiOfferWindowMediator::OnTimeOver() {
    // The ticking stops first, or the next tick would write a countdown over the text that
    // HideTimer sets.
    _timer->ONE_SECOND_TICK.Remove(this, &MultiOfferWindowMediator::UpdateTimer);
    _multiOffer->OnTimeOver.Remove(this, &MultiOfferWindowMediator::OnTimeOver);
    Target()->HideTimer();
}

}  // namespace hv::economy

/*
 * Shows progress through a chest event in two places: a small panel that opens the window, and the
 * window itself with its bar, its row of chests and one big chest. The mediators read the numbers
 * from the shared event manager and push them into views, which hold little more than widgets and
 * short-lived reward hints. When the window opens it draws the state, and if a newly reached chest
 * is still to be shown it starts a sequence that flies that chest to the big one's place. While
 * this sequence runs, closing and continuing are ignored. The continue button either claims the
 * reward or leads on to a level, depending on whether a reward is pending as it is pressed.
 */
#include "rewards/window/FirstAttemptWindow.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

using events::FirstAttemptChest;
using events::FirstAttemptChestType;

namespace {

// Timed boosters and lives count their quantity in hours, so they are printed as a duration. Other
// items become a multiplier: 5 gives "x5", while 0 or a negative quantity still gives "x1", so a
// reward never reads as nothing.
std::string CountText(const persistence::RewardItem& item) {
    using economy::GeneralItemId;
    switch (item.Id) {
        case GeneralItemId::InfinityLives:
        case GeneralItemId::InfinityLineBooster:
        case GeneralItemId::InfinityBombBooster:
        case GeneralItemId::InfinityColorBombBooster: return TimeHelper::FormatHours(item.Quantity);
        default: return item.Quantity < 1 ? "x1" : fmt::format("x{}", item.Quantity);
    }
}

}  // namespace

void FirstAttemptPanelView::SetText(std::string text) { hv::rewards::SetText(_titleText, std::move(text)); }

// Sets the value without notifying the slider's listeners, since this is a display update and not
// the player moving the slider.
void FirstAttemptPanelView::SetProgress(float fill) {
    if (_slider) _slider->SetValueWithoutNotify(fill);
}

void FirstAttemptPanelView::SetProgressText(const std::string& text) { hv::rewards::SetText(_progressText, text); }

void FirstAttemptPanelView::SetChestImage(shell::AsyncSpritePtr sprite) {
    if (_chestImage) _chestImage->SetAsyncSprite(std::move(sprite));
}

void FirstAttemptPanelView::SetAnimation(std::string_view state) {
    if (_animator) _animator->Play(state);
}

// Gives the length of whichever state is current at the moment of the call, and 0 without an
// animator, so a caller that waits for it does not wait at all.
float FirstAttemptPanelView::AnimationLength() const { return _animator ? _animator->CurrentStateLength() : 0; }

void FirstAttemptPanelView::OnEnable() {
    if (_button) _button->onClick.Add(this, &FirstAttemptPanelView::OnClick);
}

void FirstAttemptPanelView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

// The strings are the keys under which the scene binds its parts, so renaming one breaks that
// binding. Parts not marked Required may be absent, which is why the setters above test them
// first.
void FirstAttemptPanelView::Describe(Fields<FirstAttemptPanelView>& f) {
    f("titleText", &FirstAttemptPanelView::_titleText);
    f("slider", &FirstAttemptPanelView::_slider);
    f("button", &FirstAttemptPanelView::_button).Required();
    f("animator", &FirstAttemptPanelView::_animator);
    f("progressText", &FirstAttemptPanelView::_progressText);
    f("chestImage", &FirstAttemptPanelView::_chestImage);
}
HV_COMPONENT(FirstAttemptPanelView);

// The view is filled once by hand after subscribing, because OnUpdate reports changes and would
// leave the panel blank until the next one.
void FirstAttemptPanelMediator::Mediate() {
    BaseHudMediator::Mediate();
    Target()->Clicked.Add(this, &FirstAttemptPanelMediator::OnTap);
    _firstAttemptManager->OnUpdate.Add(this, &FirstAttemptPanelMediator::UpdateView);
    UpdateView();
}

// The manager is shared and can outlive this panel, so its subscription has to go even when the
// view is already gone. The view may be null by now and is tested.
void FirstAttemptPanelMediator::UnMediate() {
    if (Target()) Target()->Clicked.RemoveAll(this);
    _firstAttemptManager->OnUpdate.RemoveAll(this);
    BaseHudMediator::UnMediate();
}

void FirstAttemptPanelMediator::UpdateView() {
    if (!Target()) return;
    Target()->SetText(_localization->Localize(_firstAttemptManager->CurrentCity(), game::LocalesCategory::City));
    events::ChestProgressData next = _firstAttemptManager->NextChestProgressData();
    // This value counts crowns within the span of the next chest, while Progress, used below once
    // no span is left, counts them from the start. With 12 crowns and a largest chest at 10, the
    // bar then reads 10/10.
    int value = _firstAttemptManager->ProgressForChest();
    // With every chest reached there is no span left to fill: the bar stands full at the largest chest, rather
    // than count crowns past it against nothing.
    if (const events::FirstAttemptChest* last = _firstAttemptManager->NextChest(); next.Total <= 0 && last) {
        next.Total = last->CrownCount;
        value = std::min(_firstAttemptManager->Progress(), last->CrownCount);
    }
    // The crown still has to fly to the icon.
    if (_firstAttemptManager->IsPendingProgressEffect()) value = std::clamp(value - 1, 0, std::max(next.Total, 0));
    // A total of 0 would divide by zero, so the bar is left empty instead.
    Target()->SetProgress(next.Total > 0 ? static_cast<float>(value) / static_cast<float>(next.Total) : 0);
    Target()->SetProgressText(fmt::format("{}/{}", value, next.Total));
    Target()->SetChestImage(_iconService->GetFirstAttemptChestIcon(next.Type));
}

// A tap while the game is busy is dropped, not queued. Otherwise the tap is reported with the
// hours left before the window is opened.
void FirstAttemptPanelMediator::OnTap() {
    if (_gameManager->StateIsBusy()) return;
    _analyticManager->IconTap(std::string(EnumName(services::Locations::RoyalWay)),
                              _firstAttemptManager->GetRemainingHours());
    _windowsManager->Open(ui::WindowId::FIRST_ATTEMPT);
}
HV_MEDIATOR(FirstAttemptPanelMediator);

// Type is recorded even for an inactive chest, because GetChestView searches by it. _data is kept
// for the hint, which is built from its rewards on a tap.
void FirstAttemptChestProgressView::SetData(const FirstAttemptChestEntity& data) {
    _data = data;
    Object().SetActive(data.IsActive);
    if (_image) _image->SetAsyncSprite(data.Sprite);
    SetText(_text, data.CountText);
    Type = data.Type;
}

// Hiding the additions also closes the hint, so no hint is left open beside a chest that flies
// away.
void FirstAttemptChestProgressView::SetChestAdditionsViewActive(bool active) {
    if (_additionsTransform) _additionsTransform->SetActive(active);
    if (!active) ClearHint();
}

void FirstAttemptChestProgressView::SetEffectsActive(bool active) {
    for (const auto& effect : _effects) {
        if (effect) effect->SetActive(active);
    }
}

// Gives the object of the picture and not that of the whole view, so the flight to the big chest
// moves and scales the picture alone.
SceneObject* FirstAttemptChestProgressView::ChestTransform() const { return _image ? &_image->Object() : nullptr; }

// Can be called at any time, with or without an open hint. The timer is killed first, so a hint
// closed early, by a tap on another chest for instance, does not have its old timer close the next
// one too soon.
void FirstAttemptChestProgressView::ClearHint() {
    _tween.Kill();
    if (_hintItems) {
        for (SceneObject* item : _hintItems->Children()) item->Destroy();
    }
    if (_hint) _hint->SetActive(false);
}

// Opens a hint with one item per reward and closes it after 1.2 seconds. A running timer means the
// hint is already open, so a second tap in that time does nothing and the items are not added
// twice.
void FirstAttemptChestProgressView::OnClick() {
    if (!_isHintAvailable || _data.Rewards.empty() || _tween.IsActive()) return;
    // This must come before the items are made. The window answers with ResetHints, which clears
    // the hints of the whole row, this chest included, and would destroy items added earlier.
    OnChestClicked.Invoke();
    if (_hintItems && _rewardItem) {
        for (const RewardItemEntity& reward : _data.Rewards) {
            SceneObject& item = _rewardItem.Instantiate(_hintItems.Get());
            if (auto* icon = item.GetComponentInChildren<shell::ImageOverride>()) icon->SetAsyncSprite(reward.Icon);
            if (auto* text = item.GetComponentInChildren<Text>()) text->SetText(CountText(reward));
        }
    }
    if (_hint) _hint->SetActive(true);
    _tween =
        Tweens::NewSequence().AppendInterval(1.2f).AppendCallback({this, &FirstAttemptChestProgressView::ClearHint});
    _tween.SetOwner(*this);
}

void FirstAttemptChestProgressView::OnEnable() {
    if (_chestButton) _chestButton->onClick.Add(this, &FirstAttemptChestProgressView::OnClick);
}

void FirstAttemptChestProgressView::OnDisable() {
    if (_chestButton) _chestButton->onClick.RemoveAll(this);
}

void FirstAttemptChestProgressView::Describe(Fields<FirstAttemptChestProgressView>& f) {
    f("image", &FirstAttemptChestProgressView::_image).Required();
    f("text", &FirstAttemptChestProgressView::_text).Required();
    f("chestButton", &FirstAttemptChestProgressView::_chestButton).Required();
    f("additionsTransform", &FirstAttemptChestProgressView::_additionsTransform);
    f("hint", &FirstAttemptChestProgressView::_hint);
    f("hintItems", &FirstAttemptChestProgressView::_hintItems);
    f("rewardItem", &FirstAttemptChestProgressView::_rewardItem);
    f("effects", &FirstAttemptChestProgressView::_effects);
}
HV_COMPONENT(FirstAttemptChestProgressView);

// _isActive also decides whether a tap may open the hint. When hiding, the hint is cleared first,
// so it does not reappear with old items the next time the view is shown.
void FirstAttemptChestRewardView::SetIsViewActive(bool active) {
    _isActive = active;
    if (!active) ClearHint();
    Object().SetActive(active);
}

void FirstAttemptChestRewardView::SetTextActive(bool active) {
    if (_text) _text->Object().SetActive(active);
}

// SetSprite and View use _image without a test, so it must be bound. Describe marks it as Required
// for this view.
void FirstAttemptChestRewardView::SetSprite(shell::AsyncSpritePtr sprite) { _image->SetAsyncSprite(std::move(sprite)); }
void FirstAttemptChestRewardView::SetText(std::string text) { rewards::SetText(_text, std::move(text)); }
SceneObject* FirstAttemptChestRewardView::View() const { return &_image->Object(); }

void FirstAttemptChestRewardView::ClearHint() {
    _tween.Kill();
    if (_hintItems) {
        for (SceneObject* item : _hintItems->Children()) item->Destroy();
    }
    if (_hint) _hint->SetActive(false);
}

// Works like the hint of a chest in the row but raises no event, so opening it leaves the hints of
// the row as they are.
void FirstAttemptChestRewardView::OnClick() {
    if (!_isActive || _items.empty() || _tween.IsActive()) return;
    if (_hintItems && _rewardItem) {
        for (const RewardItemEntity& reward : _items) {
            SceneObject& item = _rewardItem.Instantiate(_hintItems.Get());
            if (auto* icon = item.GetComponentInChildren<shell::ImageOverride>()) icon->SetAsyncSprite(reward.Icon);
            if (auto* text = item.GetComponentInChildren<Text>()) text->SetText(CountText(reward));
        }
    }
    if (_hint) _hint->SetActive(true);
    _tween = Tweens::NewSequence().AppendInterval(1.2f).AppendCallback({this, &FirstAttemptChestRewardView::ClearHint});
    _tween.SetOwner(*this);
}

void FirstAttemptChestRewardView::OnEnable() {
    if (_button) _button->onClick.Add(this, &FirstAttemptChestRewardView::OnClick);
}

void FirstAttemptChestRewardView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    // Kills the timer and removes the items, so a view that is switched on again starts with its
    // hint closed.
    ClearHint();
}

void FirstAttemptChestRewardView::Describe(Fields<FirstAttemptChestRewardView>& f) {
    f("image", &FirstAttemptChestRewardView::_image).Required();
    f("button", &FirstAttemptChestRewardView::_button);
    f("hint", &FirstAttemptChestRewardView::_hint);
    f("hintItems", &FirstAttemptChestRewardView::_hintItems);
    f("rewardItem", &FirstAttemptChestRewardView::_rewardItem);
    f("text", &FirstAttemptChestRewardView::_text);
}
HV_COMPONENT(FirstAttemptChestRewardView);

void FirstAttemptWindowView::SetCloseButtonActive(bool active) {
    if (CloseButton()) CloseButton()->Object().SetActive(active);
}

void FirstAttemptWindowView::SetProgress(float fill) {
    if (_slider) _slider->SetValueWithoutNotify(fill);
}

void FirstAttemptWindowView::SetProgressText(std::string text) { SetText(_sliderText, std::move(text)); }

void FirstAttemptWindowView::SetContinueText(std::string text) {
    if (_continueButton) _continueButton->SetText(std::move(text));
}

void FirstAttemptWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void FirstAttemptWindowView::SetBigChestText(std::string text) {
    if (_bigChestRewardView) _bigChestRewardView->SetText(std::move(text));
}
void FirstAttemptWindowView::SetCactusHintText(std::string text) { SetText(_cactusHintText, std::move(text)); }

void FirstAttemptWindowView::SetCactusActive(bool active) {
    _isCactusActive = active;
    if (_cactusContainer) _cactusContainer->SetActive(active);
}

// Chests and views are paired by position, and the shorter list sets the limit: with five chests
// and four views the fifth chest is not shown. Views beyond the end of the list keep what they
// showed before.
void FirstAttemptWindowView::SetChestData(const std::vector<FirstAttemptChestEntity>& chests) {
    for (std::size_t i = 0; i < chests.size() && i < _chestViews.size(); ++i) {
        if (!_chestViews[i]) continue;
        _chestViews[i]->SetData(chests[i]);
        // A tap on one chest closes the hints of the others, so at most one stays open in the row.
        // OnDisable takes these subscriptions away again.
        _chestViews[i]->OnChestClicked.Add(this, &FirstAttemptWindowView::ResetHints);
    }
}

// Relies on the types written by SetData, so SetChestData has to run first. The first match wins,
// and null means that no view shows this type.
FirstAttemptChestProgressView* FirstAttemptWindowView::GetChestView(FirstAttemptChestType type) const {
    for (const auto& view : _chestViews) {
        if (view && view->Type == type) return view.Get();
    }
    return nullptr;
}

void FirstAttemptWindowView::SetBigChestData(shell::AsyncSpritePtr icon, std::vector<RewardItemEntity> items) {
    if (!_bigChestRewardView) return;
    // The picture that left during the animation was scaled down to 0. Without this reset the next
    // chest would be set on it and stay invisible.
    _bigChestRewardView->View()->SetLocalScale(1);
    _bigChestRewardView->SetSprite(std::move(icon));
    _bigChestRewardView->SetTextActive(true);
    _bigChestRewardView->SetIsViewActive(true);
    _bigChestRewardView->SetData(std::move(items));
}

SceneObject* FirstAttemptWindowView::CurrentChestViewTransform() const {
    return _bigChestRewardView ? _bigChestRewardView->View() : nullptr;
}

// Covers the chests in the row. The hint of the big chest is left alone and closes by its own
// timer or when its view is hidden.
void FirstAttemptWindowView::ResetHints() {
    for (const auto& view : _chestViews) {
        if (view) view->ClearHint();
    }
}

void FirstAttemptWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_continueButton) _continueButton->onClick.Add(this, &FirstAttemptWindowView::OnContinue);
}

// Undoes what OnEnable and SetChestData subscribed, and closes open hints before the base class
// finishes.
void FirstAttemptWindowView::OnDisable() {
    if (_continueButton) _continueButton->onClick.RemoveAll(this);
    ResetHints();
    for (const auto& view : _chestViews) {
        if (view) view->OnChestClicked.RemoveAll(this);
    }
    GameWindowView::OnDisable();
}

void FirstAttemptWindowView::Describe(Fields<FirstAttemptWindowView>& f) {
    f.Base<GameWindowView>();
    f("slider", &FirstAttemptWindowView::_slider).Required();
    f("sliderText", &FirstAttemptWindowView::_sliderText).Required();
    f("description", &FirstAttemptWindowView::_description).Required();
    f("continueButton", &FirstAttemptWindowView::_continueButton).Required();
    f("chestViews", &FirstAttemptWindowView::_chestViews).Required();
    f("cactusContainer", &FirstAttemptWindowView::_cactusContainer).Required();
    f("cactusHintText", &FirstAttemptWindowView::_cactusHintText);
    f("destinationPosition", &FirstAttemptWindowView::_destinationPosition).Required();
    f("bigChestRewardView", &FirstAttemptWindowView::_bigChestRewardView).Required();
}
HV_COMPONENT(FirstAttemptWindowView);

// Turns a count into a bar value between 0 and 1. Any progress above 0 shows at least
// MinProgressView, so a first crown stays visible on a long bar, while 0 stays truly empty. 12 of
// 10 is cut to 1, and a total of 0 gives 0 without dividing.
float FirstAttemptWindowMediator::Fill(int progress, int total) {
    if (total <= 0) return 0;
    const float minimum = progress > 0 ? MinProgressView : 0;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(total), minimum, 1.0f);
}

// Adds the icon to each reward, keeping the order and any duplicates, so the views need no icon
// service of their own.
std::vector<RewardItemEntity> FirstAttemptWindowMediator::Entities(
    const std::vector<persistence::RewardItem>& items) const {
    std::vector<RewardItemEntity> entities;
    for (const persistence::RewardItem& item : items) {
        RewardItemEntity entity;
        entity.Id = item.Id;
        entity.Quantity = item.Quantity;
        entity.Icon = _iconService->GetGeneralItemIcon(item.Id);
        entities.push_back(std::move(entity));
    }
    return entities;
}

// Null leaves the big chest as it is and does not clear it.
void FirstAttemptWindowMediator::SetBigChest(const FirstAttemptChest* chest) {
    if (!chest) return;
    Target()->SetBigChestData(_iconService->GetFirstAttemptChestIcon(chest->ChestTypeForView),
                              Entities(_firstAttemptManager->RewardItemsForChest(*chest)));
}

// Draws the whole window from the manager's state before it is seen, and starts the chest
// animation last, because that needs the row to be filled.
void FirstAttemptWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    events::IFirstAttemptManager& event = *_firstAttemptManager;
    const int total = event.TotalProgress();
    // The bar fills up to the crown just won as the chest it reached flies in; the count holds that crown at once.
    int progress = event.Progress();
    // With 5 of 10 crowns and the effect pending, the bar starts at 4 of 10 while the text already
    // says 5/10. The animation then moves the bar to 5 of 10.
    if (event.IsPendingChestChangeEffect()) progress = std::clamp(progress - 1, 0, std::max(total, 0));
    Target()->SetProgress(Fill(progress, total));
    Target()->SetProgressText(fmt::format("{}/{}", event.Progress(), total));
    // Reset before UpdateLocales, which picks the label of the button by this flag. A pending
    // reward turns it to Claim in ShowEnd.
    _isClaiming = false;
    UpdateLocales();

    std::vector<FirstAttemptChestEntity> chests;
    for (const FirstAttemptChest& chest : event.Chests()) {
        const FirstAttemptChestType type = chest.ChestTypeForView;
        bool active = event.IsChestAvailable(chest);
        // The last chest leaves the row once won, unless its arrival is still to be played.
        if (type == event.MaxChestType() && event.Progress() == total)
            active = event.IsPendingChestChangeEffect() && active;
        chests.push_back({.Sprite = _iconService->GetFirstAttemptChestIcon(type),
                          .CountText = std::to_string(chest.CrownCount),
                          .Type = type,
                          .IsActive = active,
                          .Rewards = Entities(event.RewardItemsForChest(chest))});
    }
    Target()->SetChestData(chests);
    // The cactus and the big chest share one place: the cactus stands there until the first chest
    // is reached, and only then is the big chest filled.
    Target()->SetCactusActive(!event.IsFirstChestReached());
    if (event.IsFirstChestReached()) SetBigChest(event.ReachedChest());
    if (event.IsPendingChestChangeEffect()) AnimateChestReached();
}

// Also has to be right when the language changes while the window is open, so the button's text
// follows _isClaiming instead of going back to Continue.
void FirstAttemptWindowMediator::UpdateLocales() {
    FirstAttemptWindowView& view = *Target();
    view.SetContinueText(Localize(_isClaiming ? "BTN_CLAIM" : "BTN_CONTINUE"));
    view.SetClaimText(Localize("BTN_CLAIM"));
    view.SetDescriptionText(Localize("TXT_FIRST_ATTEMP_EVENT_BETTER_CHEST", game::LocalesCategory::GameEvents));
    view.SetTitleLabel(Localize("TITLE_FIRST_ATTEMP_EVENT", game::LocalesCategory::GameEvents));
    // Once the city is done, the chest waits only for its Claim.
    view.SetBigChestText(Localize(_firstAttemptManager->IsRewardPending() ? "TXT_FIRST_ATTEMP_EVENT_TAKE_CHEST"
                                                                          : "TXT_FIRST_ATTEMP_EVENT_GET_CHEST",
                                  game::LocalesCategory::GameEvents));
    view.SetCactusHintText(Localize("TXT_FIRST_ATTEMP_EVENT_NO_CROWNS", game::LocalesCategory::GameEvents));
}

// Builds the sequence in which the bar fills, the chest flies to the big one's place and the old
// occupant shrinks away. _isAnimatingProgress is raised here and lowered in the last callback, and
// until then Close and OnContinue return at once.
void FirstAttemptWindowMediator::AnimateChestReached() {
    _isAnimatingProgress = true;
    FirstAttemptChestProgressView* chest = Target()->GetChestView(_firstAttemptManager->NextChestProgressData().Type);
    // The callbacks run later, when the chest view may be gone, so they hold a handle and test it.
    // The raw pointer is used only while the sequence is being built.
    const Handle<FirstAttemptChestProgressView> view = chest;
    Sequence sequence = Tweens::NewSequence();
    sequence.SetOwner(*this);
    sequence.AppendCallback({this, [this] {
                                 Target()->SetProgress(
                                     Fill(_firstAttemptManager->Progress(), _firstAttemptManager->TotalProgress()));
                             }});
    sequence.AppendInterval(0.5f);
    // Without a matching view or a destination the flight is left out, but the steps around it
    // still run. The last callback must always be added, since it unlocks the window.
    if (chest && chest->ChestTransform() && Target()->Destination()) {
        SceneObject& image = *chest->ChestTransform();
        sequence.AppendCallback({this, [view] {
                                     // The caption parts and the effects are switched off just
                                     // before the flight, so the bare picture travels.
                                     if (!view) return;
                                     view->SetChestAdditionsViewActive(false);
                                     view->SetEffectsActive(false);
                                 }});
        sequence.Append(
            Tweens::Move(image, Target()->Destination()->Position(), AnimationDuration).SetEase(Ease::InOutBack));
        sequence.Join(Tweens::Scale(image, 1, AnimationDuration).SetEase(Ease::InOutQuint));
        // The cactus steps aside sooner and slower than a chest already reached.
        const bool cactus = Target()->IsCactusActive();
        // Whatever stands at the destination has to leave: the cactus for a first chest, otherwise
        // the big chest now shown. Measured from the start of the flight, the cactus is gone after
        // 0.3 + 0.5 = 0.8 seconds and the chest after 0.5 + 0.4 = 0.9.
        SceneObject* leaving = cactus ? Target()->Cactus() : Target()->CurrentChestViewTransform();
        if (leaving)
            sequence.Join(Tweens::Scale(*leaving, 0, cactus ? 0.5f : 0.4f)
                              .SetDelay(cactus ? 0.3f : 0.5f)
                              .SetEase(Ease::InOutQuint));
    }
    sequence.AppendInterval(1.0f);
    sequence.AppendCallback({this, [this, view] {
                                 // NextChest is read before TryToUpdateNextChestData is called,
                                 // because that call may change which chest counts as next. The
                                 // big chest is filled before the view in the row is hidden, so
                                 // the picture does not vanish between the two.
                                 SetBigChest(_firstAttemptManager->NextChest());
                                 if (view) view->SetIsViewActive(false);
                                 _isAnimatingProgress = false;
                                 _firstAttemptManager->TryToUpdateNextChestData();
                             }});
    _animation = sequence;
}

// The button starts to work only when the window is fully shown, and HideStart takes it away
// again, so taps during the opening and closing do nothing.
void FirstAttemptWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    Target()->CONTINUE.Add(this, &FirstAttemptWindowMediator::OnContinue);
    const bool pending = _firstAttemptManager->IsRewardPending();
    // A pending reward has to be taken through the button, so both other ways out, the close icon
    // and going back, are shut. Without one they are opened again.
    Target()->SetCloseButtonActive(!pending);
    if (const auto data = Data()) data->DisableBack = pending;
    if (pending) {
        const int total = _firstAttemptManager->TotalProgress();
        Target()->SetProgress(
            total > 0 ? static_cast<float>(_firstAttemptManager->Progress()) / static_cast<float>(total) : 0);
        Target()->SetProgressText(fmt::format("{}/{}", _firstAttemptManager->Progress(), total));
        _isClaiming = true;
        Target()->SetContinueText(Localize("BTN_CLAIM"));
    }
}

// Removing the listener as hiding begins keeps a second tap from claiming or opening a level
// twice.
void FirstAttemptWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    Target()->CONTINUE.RemoveAll(this);
}

void FirstAttemptWindowMediator::OnContinue() {
    if (_isAnimatingProgress) return;
    // Whether a reward is pending and the window data are both read before Close, so the choice
    // below does not depend on what closing changes.
    const bool pending = _firstAttemptManager->IsRewardPending();
    const auto data = Data();
    Close(false);
    // The claim runs after the window has begun to close, and this path ends here: no abort is
    // raised and no level is opened.
    if (pending) {
        if (data && data->ClaimAction) data->ClaimAction();
        return;
    }
    if (data) {
        // Close(false) does not raise this, so it is raised here by hand. When the window belongs
        // to a Sequence, the level start window is not opened from here.
        data->RaiseOnSequenceAborted();
        if (data->Sequence) return;
    }
    // The highest opened level is selected first, since the test on the next line asks whether a
    // level is loaded. If it is not, the player is told so and no window opens.
    _zirur2Bridge->SetZirur2SelectedIndex(_mapProgressManager->MaxOpenedLevelIndex());
    if (!_zirur2Bridge->IsLevelLoaded()) return _zirur2Bridge->TellLevelUnavailable({});
    _windowsManager->Open(ui::WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
}

// Only a close by the icon raises the abort here. OnContinue passes false and raises it itself
// where it applies, so it is not raised twice.
void FirstAttemptWindowMediator::Close(bool byIconClick) {
    if (_isAnimatingProgress) return;
    ui::GameWindowMediatorBase::Close(byIconClick);
    if (const auto data = Data(); byIconClick && data) data->RaiseOnSequenceAborted();
}

// The animation is killed first, because its callbacks use the view, which may be gone after this.
// The listener is removed here too, for a window taken down without HideStart.
void FirstAttemptWindowMediator::UnMediate() {
    _animation.Kill();
    if (Target()) Target()->CONTINUE.RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(FirstAttemptWindowMediator);

}  // namespace hv::rewards

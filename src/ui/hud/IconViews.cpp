/*
 * Runs HUD icons that consist of an outer BaseUIIconView and a content prefab placed inside it.
 * BaseIconPanelMediator loads the content in Mediate, listens to clicks and to the one-second tick
 * between Show and Hide, and hands the content to the pool in UnMediate. The inner views are thin
 * setters over parts that may be missing, in which case a call has no effect. Content is held by
 * the outer view until RemoveContent gives it back to the caller.
 */
#include "ui/hud/IconViews.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "platform/core/Console.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::ui {

HV_COMPONENT(BaseUIIconView);
HV_COMPONENT(DailyTaskIconInnerView);
HV_COMPONENT(RoyalRushIconInnerView);
HV_COMPONENT(AdsIconInnerView);
HV_COMPONENT(CrossPromoIconInnerView);
HV_COMPONENT(TopScoresIconInnerView);
HV_COMPONENT(TreasureChestIconInnerView);

namespace {

/// The countdown switches to whole days from this many hours on.

void Play(const Handle<Animator>& animator, const std::string& state) {
    // An animator that is inactive in the scene is left alone, so a state requested meanwhile is
    // lost and has to be set again.
    if (animator && animator->Object().ActiveInHierarchy()) animator->Play(state);
}

}  // namespace

void BaseUIIconView::OnEnable() {
    if (_iconButton) _iconButton->onClick.Add(this, &BaseUIIconView::OnButtonClick);
}

void BaseUIIconView::OnDisable() {
    if (_iconButton) _iconButton->onClick.Remove(this, &BaseUIIconView::OnButtonClick);
}

// Expects no content to be held: a former one would merely be forgotten, so RemoveContent comes
// first. The view may be null. Without an inner container the content goes directly under the
// icon. It is switched on last, once it is in its place at scale 1.
void BaseUIIconView::SetContent(SceneObject& content, Component* contentView) {
    _content = content;
    _contentView = contentView ? Handle<Component>(*contentView) : nullptr;
    content.SetParent(_innerContainer ? &*_innerContainer : &Object(), Keep::Local);
    content.SetLocalScale(1);
    content.SetLocalPosition(Vec3(0));
    content.SetActive(true);
}

// Switches the content off, detaches it and passes it to the caller, who must dispose of it. A
// second call finds nothing and returns null.
SceneObject* BaseUIIconView::RemoveContent() {
    if (!_content) return nullptr;
    SceneObject& content = *_content;
    content.SetActive(false);
    content.SetParent(nullptr, Keep::Local);
    _content = nullptr;
    _contentView = nullptr;
    return &content;
}

void BaseUIIconView::SetTimerPanelEnabled(bool on) {
    if (_timerPanel && _timerPanel->ActiveSelf() != on) _timerPanel->SetActive(on);
}

void BaseUIIconView::SetTimerText(const std::string& text) {
    // Text sent while the timer panel is off is dropped, so the panel has to be enabled first.
    if (TimerPanelEnabled()) SetText(_timer, text);
}

const std::string& BaseUIIconView::TimerText() const {
    // Static, because the method returns a reference and needs a string that outlives the call
    // when there is no text part.
    static const std::string None;
    return _timer ? _timer->GetText() : None;
}

void BaseUIIconView::SetIconEnabled(bool on) {
    if (Object().ActiveSelf() != on) Object().SetActive(on);
}

void BaseUIIconView::Describe(Fields<BaseUIIconView>& f) {
    f("innerContainer", &BaseUIIconView::_innerContainer);
    f("timerPanel", &BaseUIIconView::_timerPanel);
    f("timer", &BaseUIIconView::_timer);
    f("iconButton", &BaseUIIconView::_iconButton).Required();
}

void CrossPromoIconInnerView::Initialize(std::string projectName, std::string link) {
    _name = std::move(projectName);
    _link = std::move(link);
    // Dispose removes this listener again, so the two calls belong together.
    OnClick().Add(this, &CrossPromoIconInnerView::IconClicked);
}

void CrossPromoIconInnerView::Dispose() {
    OnClick().Remove(this, &CrossPromoIconInnerView::IconClicked);
    // Drops the listeners that others put on this icon, whoever they are, not only its own.
    OnIconClick.RemoveAll();
    Clear();
}

void CrossPromoIconInnerView::SetSpriteIcon(const shell::AsyncSpritePtr& sprite) {
    // A null sprite leaves the present picture in place.
    if (_image && sprite) _image->SetAsyncSprite(sprite);
}

void CrossPromoIconInnerView::Describe(Fields<CrossPromoIconInnerView>& f) {
    f.Base<BaseUIIconView>();
    f("image", &CrossPromoIconInnerView::_image);
}

void DailyTaskIconInnerView::SetSpriteIcon(const shell::AsyncSpritePtr& sprite) {
    if (_image && sprite) _image->SetAsyncSprite(sprite);
}

void DailyTaskIconInnerView::SetSpriteAnimationIcon(const shell::AsyncSpritePtr& sprite) {
    if (_progressIconImage && sprite) _progressIconImage->SetAsyncSprite(sprite);
}

void DailyTaskIconInnerView::SetProgressIconText(const std::string& text) { SetText(_progressCount, text); }

void DailyTaskIconInnerView::SetProgress(float value) {
    // The value is passed on as it is, with no clamping here.
    if (_progressImage) _progressImage->fillAmount = value;
}

void DailyTaskIconInnerView::SetAnimation(const std::string& state) { Play(_animator, state); }

void DailyTaskIconInnerView::Describe(Fields<DailyTaskIconInnerView>& f) {
    f.Base<BaseUIIconView>();
    f("image", &DailyTaskIconInnerView::_image);
    f("progressImage", &DailyTaskIconInnerView::_progressImage);
    f("animator", &DailyTaskIconInnerView::_animator);
    f("progressIconImage", &DailyTaskIconInnerView::_progressIconImage);
    f("progressCount", &DailyTaskIconInnerView::_progressCount);
}

void RoyalRushIconInnerView::SetAnimation(const std::string& state) { Play(_animator, state); }

void RoyalRushIconInnerView::SetRewardCountText(const std::string& text) { SetText(_rewardCount, text); }

void RoyalRushIconInnerView::SetRatingContainerActive(bool on) {
    if (_ratingContainer) _ratingContainer->SetActive(on);
}

void RoyalRushIconInnerView::SetRatingText(const std::string& text) { SetText(_ratingText, text); }

void RoyalRushIconInnerView::Describe(Fields<RoyalRushIconInnerView>& f) {
    f.Base<BaseUIIconView>();
    f("rewardCount", &RoyalRushIconInnerView::_rewardCount);
    f("animator", &RoyalRushIconInnerView::_animator);
    f("ratingContainer", &RoyalRushIconInnerView::_ratingContainer);
    f("ratingText", &RoyalRushIconInnerView::_ratingText);
}

void AdsIconInnerView::SetIcon(const shell::AsyncSpritePtr& sprite) {
    if (_icon && sprite) _icon->SetAsyncSprite(sprite);
}

// The qualifier is needed: inside the class, the member SetText hides the free function of the
// same name.
void AdsIconInnerView::SetText(const std::string& text) { ui::SetText(_text, text); }

const std::string& AdsIconInnerView::Text() const {
    static const std::string None;
    return _text ? _text->GetText() : None;
}

void AdsIconInnerView::SetButtonText(const std::string& text) { ui::SetText(_buttonText, text); }

void AdsIconInnerView::Describe(Fields<AdsIconInnerView>& f) {
    f.Base<BaseUIIconView>();
    f("icon", &AdsIconInnerView::_icon);
    f("text", &AdsIconInnerView::_text);
    f("buttonText", &AdsIconInnerView::_buttonText);
}

void TopScoresIconInnerView::Awake() {
    // A part that was assigned is kept; otherwise the text on the icon's own object serves.
    if (!_positionText) _positionText = Object().GetComponent<Text>();
}

void TopScoresIconInnerView::SetPosition(int position) {
    SetText(_positionText, std::to_string(position));
    // Position 3 shows "3" with the badge; 0 or less still writes its number but switches the
    // badge off.
    if (_positionBadge) _positionBadge->SetActive(position > 0);
}

void TopScoresIconInnerView::Describe(Fields<TopScoresIconInnerView>& f) {
    f("positionText", &TopScoresIconInnerView::_positionText);
    f("positionBadge", &TopScoresIconInnerView::_positionBadge);
}

void TreasureChestIconInnerView::Awake() {
    if (!_image) _image = Object().GetComponent<Image>();
}

void TreasureChestIconInnerView::SetSprite(const Sprite& sprite) {
    // Setting the sprite that is already shown is skipped.
    if (_image && !(_image->GetSprite() == sprite)) _image->SetSprite(sprite);
}

void TreasureChestIconInnerView::SetChestType(rewards::ChestType type) {
    if (type == _activeChestType) return;
    switch (type) {
        case rewards::ChestType::TreasureGold: SetSprite(_gold); break;
        case rewards::ChestType::TreasureSilver: SetSprite(_silver); break;
        case rewards::ChestType::TreasureWood: SetSprite(_wooden); break;
        // Other types keep the current picture but are still remembered. Going from gold to such a
        // type and back to gold passes the check above, and SetSprite then finds the gold sprite
        // already in place.
        default: break;
    }
    _activeChestType = type;
}

void TreasureChestIconInnerView::Describe(Fields<TreasureChestIconInnerView>& f) {
    f("image", &TreasureChestIconInnerView::_image);
    f("wooden", &TreasureChestIconInnerView::_wooden);
    f("silver", &TreasureChestIconInnerView::_silver);
    f("gold", &TreasureChestIconInnerView::_gold);
}

// Takes the first icon view in the content, inactive ones included. Null is a valid answer, as
// SetContent accepts content without a view.
Component* BaseIconPanelMediator::InnerViewType(SceneObject& content) const {
    return content.GetComponentInChildren<BaseUIIconView>(Inactive::Include);
}

// The target must be set before this call, since the view is used without a check.
void BaseIconPanelMediator::Mediate() {
    HudMediator::Mediate();
    const Handle<BaseUIIconView> view = Target();
    const shell::PrefabResultPtr prefab = _prefabManager->Get(ResourceId(), true, shell::PrefabPriority::High);
    if (!prefab->Asset<Template>()) {
        Console::Error("The icon's content {} cannot be loaded: {}", ResourceId(), prefab->Error());
        // The icon stays without content. UnMediate copes with that, because RemoveContent then
        // returns null and nothing goes to the pool.
        return;
    }
    SceneObject& content = prefab->Instantiate();
    view->SetContent(content, InnerViewType(content));
}

void BaseIconPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    const Handle<BaseUIIconView> view = Target();
    if (!view) return;
    SceneObject* content = view->RemoveContent();
    view->Clear();
    // By now the content is inactive and has no parent, so it no longer depends on the icon's
    // view.
    if (content) _uiPool->Retrieve(*content);
}

void BaseIconPanelMediator::Show() {
    if (const Handle<BaseUIIconView> view = Target()) view->OnClick().Add(this, &BaseIconPanelMediator::OnClick);
    _timer->ONE_SECOND_TICK.Add(this, &BaseIconPanelMediator::OnTick);
    if (IsTimerAvailable) {
        // Brings the timer up to date at once instead of waiting for the first tick. An icon
        // without a timer goes straight to the state of a finished one.
        UpdateTimer();
    } else {
        OnTimerDoneCallback();
    }
}

// Takes off what Show added. The view may be gone by now, but the tick listener is removed in
// either case.
void BaseIconPanelMediator::Hide() {
    if (const Handle<BaseUIIconView> view = Target()) view->OnClick().Remove(this, &BaseIconPanelMediator::OnClick);
    _timer->ONE_SECOND_TICK.Remove(this, &BaseIconPanelMediator::OnTick);
}

void BaseIconPanelMediator::OnClick() {
    // Played before the check below, so a click that is then ignored is still heard.
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    const std::shared_ptr<BasePanelData> data = Data();
    // While the game is busy, only a click whose data has IsClickFromWindow set gets through;
    // without data it is ignored. When the game is not busy, each click reaches OnClickReact.
    if ((data && data->IsClickFromWindow) || !_gameManager->StateIsBusy()) OnClickReact();
}

}  // namespace hv::ui

/*
 * Runs one booster button of the level HUD: the mediator works out a state from the inventory, and
 * the view turns it into visible parts. A click arms the booster on the board, starts a purchase
 * or shows a hint, depending on that state. The armed booster is shared with the other buttons
 * through SelectedAbility on the bridge, so one armed button makes the rest ignore clicks. The
 * mediator follows board and window events to disarm, to block clicks and to refresh the number,
 * and UnMediate detaches it from them again.
 */
#include "level/windows/HudBoosterItem.hpp"

#include <fmt/format.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "ui/hud/UILinkStorageManager.hpp"

namespace hv::level {
namespace {

using economy::GeneralItemId;
using enum BoosterItemState;

// Accepts an empty handle, so optional parts of the view need no check by the caller, and skips
// SetActive when the object is already in the wanted state.
void ShowObject(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

struct HudBooster {
    GeneralItemId Item;
    const char* Template;
    ui::UILinkKey Link;
    const char* Icon;
    float StartScale;
    const char* LockedHint;
};

// Arming, icon, art, link and locked hint all come from the item's row here. An item without a row
// still gets its count and state, but it cannot be armed.
constexpr HudBooster Boosters[] = {
    {GeneralItemId::Eraser, "HAMMERABILITY", ui::UILinkKey::GameHud_Hammer, "kit/hammer", 0.5f,
     "TXT_BEAT_LEVEL_HAMMER"},
    {GeneralItemId::ColorMagnet, "COLORMAGNETABILITY", ui::UILinkKey::GameHud_ColorMagnet, "kit/magnet", 0.4f,
     "TXT_BEAT_LEVEL_COLOR_MAGNET"},
    {GeneralItemId::RollingPin, "CROSSFIREWORKSABILITY", ui::UILinkKey::GameHud_RollingPin, "kit/fireworks", 1.0f,
     "TXT_BEAT_LEVEL_CROSS_FIREWORKS"},
    {GeneralItemId::BoxOfSoda, "ROCKETMAKERABILITY", ui::UILinkKey::GameHud_BoxOfSoda, "kit/rocket", 1.0f,
     "TXT_BEAT_LEVEL_ROCKET_MAKER"},
};

const HudBooster* Find(GeneralItemId item) {
    const auto* booster = std::ranges::find(Boosters, item, &HudBooster::Item);
    return booster == std::end(Boosters) ? nullptr : booster;
}

engine::Zirur2Events& Board() { return engine::Zirur2Events::Instance(); }

}  // namespace

void HudBoosterItemView::SetActive(bool isActive) {
    ShowObject(_openState, isActive);
    ShowObject(_lockedState, !isActive);
}

// Closed returns early and leaves the inner parts as they were, which is harmless because any open
// state sets all five again. At most one of check mark, endless icon, number and plus is wanted at
// a time; NotSelected, for example, leaves just the number.
void HudBoosterItemView::SetState(BoosterItemState state) {
    _state = state;
    SetActive(state != Closed);
    if (state == Closed) return;
    ShowObject(_checkMark, state == Selected);
    ShowObject(_particles, state == Selected);
    ShowObject(_endlessIcon, state == Unlimited);
    ShowObject(_value, state == NotSelected);
    ShowObject(_plusIcon, state == Empty);
}

void HudBoosterItemView::SetSprite(const Sprite& sprite) {
    for (const auto& icon : _icons) {
        if (icon) icon->SetSprite(sprite);
    }
}

void HudBoosterItemView::SetCountText(std::string text) {
    if (_valueText) _valueText->SetText(std::move(text));
}

// The art keeps its local placement under the open face and goes before the other children there.
void HudBoosterItemView::AddBoosterItem(SceneObject& object) {
    if (!_openState) return;
    object.SetParent(_openState.Get(), Keep::Local);
    object.SetAsFirstSibling();
}

void HudBoosterItemView::Pulse() {
    if (_innerAnimator && _innerAnimator->HasState("Pulse")) _innerAnimator->Play("Pulse");
}

// The two faces and the button are required, and Mediate uses the button without checking it. The
// other fields may stay empty, which is why the setters test their handles.
void HudBoosterItemView::Describe(Fields<HudBoosterItemView>& f) {
    f("openState", &HudBoosterItemView::_openState).Required();
    f("lockedState", &HudBoosterItemView::_lockedState).Required();
    f("icons", &HudBoosterItemView::_icons);
    f("endlessIcon", &HudBoosterItemView::_endlessIcon);
    f("actibeButton", &HudBoosterItemView::_actibeButton).Required();
    f("particles", &HudBoosterItemView::_particles);
    f("plusIcon", &HudBoosterItemView::_plusIcon);
    f("checkMark", &HudBoosterItemView::_checkMark);
    f("value", &HudBoosterItemView::_value);
    f("valueText", &HudBoosterItemView::_valueText);
    f("innerAnimator", &HudBoosterItemView::_innerAnimator);
}
HV_COMPONENT(HudBoosterItemView);

void HudBoosterItemMediator::Mediate() {
    _isClickDisabled = false;
    _selected = false;
    Target()->ActiveButton()->onClick.Add(this, &HudBoosterItemMediator::Clicked);
    Board().OnStartAbility.Add(this, [this](engine::AbilityId) { OnAbilityStart(); });
    Board().OnFinishGame.Add(this, &HudBoosterItemMediator::OnFinishGame);
    _zirur2Bridge->onBuyMoves.Add(this, &HudBoosterItemMediator::OnBuyMoves);

    if (const HudBooster* booster = Find(Data()->Item)) {
        _uiLinkStorageManager->Link(booster->Link, *Target());
        Target()->SetSprite(Sprite::Find(booster->Icon));
        _prefabManager->Get(booster->Template, false)
            ->WhenDone({this, [this](shell::PrefabResult& prefab) {
                            // The prefab can arrive after the view has gone, so the target is
                            // checked again before anything is instantiated.
                            if (prefab.IsError() || !Target()) return;
                            SceneObject& art = prefab.Instantiate();
                            // Remembered so that UnMediate can destroy the art along with the
                            // button.
                            _abilities.emplace_back(art);
                            _abilityView = art.GetComponentInChildren<engine::AbilityItemView>(Inactive::Include);
                            Target()->AddBoosterItem(art);
                            // The art stays hidden on the button; it is there to supply the
                            // ability view that SelectAbilityClick hands to the board.
                            art.SetActive(false);
                        }});
    }
    _boosterItemState = ComputeState();
    _shownCount = _inventoryManager->Count(Data()->Item);
    UpdateCount(false);
    ApplyState();
}

// Open either because a tutorial is giving the booster without limit or because its tutorial is
// already behind the player.
bool HudBoosterItemMediator::IsOpen() const {
    return _inventoryManager->InfinityByTutorial(Data()->Item) ||
           _inventoryManager->AvailableAfterTutorial(Data()->Item);
}

// The order of the checks decides. A locked booster is Closed whatever its count, and an unlimited
// one is never Empty, even at a count of 0. An unlimited booster also stays Unlimited while armed,
// so _selected is the flag that tells whether it is armed.
BoosterItemState HudBoosterItemMediator::ComputeState() const {
    const GeneralItemId item = Data()->Item;
    if (!IsOpen()) return Closed;
    const auto* model = _inventoryManager->Inventory().Find(item);
    if ((model && model->IsUnlimited()) || _inventoryManager->InfinityByTutorial(item)) return Unlimited;
    if (_inventoryManager->Count(item) < 1) return Empty;
    return _selected ? Selected : NotSelected;
}

void HudBoosterItemMediator::ApplyState() {
    if (Target()) Target()->SetState(_boosterItemState);
}

// Writes _shownCount, not the live inventory count, so callers must update that field first.
void HudBoosterItemMediator::UpdateCount(bool pulse) {
    if (!Target()) return;
    if (pulse) Target()->Pulse();
    Target()->SetCountText(fmt::format("{}", _shownCount));
}

void HudBoosterItemMediator::Clicked() {
    if (_zirur2Bridge->Zirur2InterfaceDisabled() || _isClickDisabled) return;
    const GeneralItemId armed = _zirur2Bridge->SelectedAbility;
    // A click on the armed booster itself passes this test and goes to the board again; clicks on
    // the others end here.
    if (armed != GeneralItemId::None && armed != Data()->Item) return;
    if (Board().IsAbilityActive() || _windowsManager->TotalOpened() >= 1) return;
    _hintManager->HideNotification();
    switch (_boosterItemState) {
        case Empty:
            if (Data()->BuyClick) {
                Data()->BuyClick(Data()->Item);
                OnBuyBoosterOpen.Invoke();
            }
            break;
        case Closed: LockedClick(); break;
        case Selected:
        case NotSelected:
        case Unlimited: SelectAbilityClick(); break;
        default: break;
    }
    // The click may have changed _selected or the inventory, so the state is worked out afresh and
    // not set by the branches above.
    _boosterItemState = ComputeState();
    ApplyState();
}

void HudBoosterItemMediator::SelectAbilityClick() {
    const HudBooster* booster = Find(Data()->Item);
    if (!booster || !Board().IsSevectAbilityValid()) return;
    const float scale = booster->StartScale;
    // The board gets the button's position and a uniform start scale from the table, for example
    // 0.5 on all three axes for Eraser.
    Board().SelectAbility(_abilityView.Get(), Target()->Object().Position(), Vec3(scale, scale, scale));
    // The board has the last word: the flag and the bridge follow what it reports after the call,
    // so a selection that it turned down or dropped leaves both cleared.
    if (Board().IsAbilitySelect()) {
        _zirur2Bridge->SelectedAbility = Data()->Item;
        _selected = true;
    } else {
        _zirur2Bridge->SelectedAbility = GeneralItemId::None;
        _selected = false;
    }
}

// With disableInZirur2 the board is told first, while the state still reads Selected; the flag,
// the button and the bridge are then reset whatever the board answered. Pass false when the board
// is already using the booster.
void HudBoosterItemMediator::CancelAbilitySelection(bool disableInZirur2) {
    if (_boosterItemState == Selected && disableInZirur2) SelectAbilityClick();
    _selected = false;
    _boosterItemState = ComputeState();
    ApplyState();
    _zirur2Bridge->SelectedAbility = GeneralItemId::None;
}

void HudBoosterItemMediator::OnAbilityStart() {
    // The armed booster is being used: only the button and the bridge go back.
    if (_boosterItemState == Selected || _selected) CancelAbilitySelection(false);
    // The number may fall here but not rise: with 3 shown and 2 left it becomes 2, while with 5 in
    // stock it stays 3 until UnblockClick raises it with a pulse.
    _shownCount = std::min(_shownCount, _inventoryManager->Count(Data()->Item));
    UpdateCount(false);
}

// Clicks stay blocked after the game ends until OnBuyMoves lets the player go on.
void HudBoosterItemMediator::OnFinishGame() {
    CancelAbilitySelection(true);
    _isClickDisabled = true;
}

void HudBoosterItemMediator::OnWindowOpenBlock() {
    _isClickDisabled = true;
    _windowsManager->CLOSE.Add(this, [this](ui::WindowId) { UnblockClick(); });
}

void HudBoosterItemMediator::UnblockClick() {
    // Closing one window of several is not enough: with two open, the first close leaves a total
    // of 1 and the button stays blocked, still listening.
    if (_windowsManager->TotalOpened() > 0) return;
    _windowsManager->CLOSE.RemoveAll(this);
    _isClickDisabled = false;
    // Boosters bought meanwhile count up.
    const int count = _inventoryManager->Count(Data()->Item);
    if (count != _shownCount) {
        _shownCount = count;
        UpdateCount(true);
    }
    _boosterItemState = ComputeState();
    ApplyState();
}

void HudBoosterItemMediator::LockedClick() {
    // No hint while a booster is armed, since LockedClick is public and can be reached without the
    // checks in Clicked.
    if (_zirur2Bridge->SelectedAbility != GeneralItemId::None) return;
    const HudBooster* booster = Find(Data()->Item);
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    hint.messageKey = booster ? booster->LockedHint : "";
    _hintManager->Notify(std::move(hint));
}

// The board, bridge and window manager are shared, so their listeners must go before this mediator
// does; otherwise they would call into a dead object.
void HudBoosterItemMediator::UnMediate() {
    if (Target()) Target()->ActiveButton()->onClick.RemoveAll(this);
    Board().OnStartAbility.RemoveAll(this);
    Board().OnFinishGame.RemoveAll(this);
    _zirur2Bridge->onBuyMoves.RemoveAll(this);
    _windowsManager->CLOSE.RemoveAll(this);
    for (const HudBooster& booster : Boosters) _uiLinkStorageManager->Unlink(booster.Link);
    for (const auto& ability : _abilities) {
        if (ability) ability->Destroy();
    }
    _abilities.clear();
}

}  // namespace hv::level

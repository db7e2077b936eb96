/*
 * Binds debug pages to the managers they print and operate. For most pages the mediator hands a
 * row of data to one shared template, which subscribes to the view's button events and a timer on
 * `Show` and lets go of both on `Hide`. A click runs from the platform button through the view's
 * event to the row's operation on the manager, and the text follows at once or at the next tick.
 * The top scores and royal rush pages stand outside that template: they use no timer and carry a
 * typed number to their manager.
 */
#include "devtools/panels/ManagerSubPanels.hpp"

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "devtools/panels/Numbers.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/input/InputService.hpp"

namespace hv::devtools {

HV_COMPONENT(PromoPackDebugView);
HV_COMPONENT(MapProgressDebugView);
HV_COMPONENT(InputServiceDebugView);
HV_COMPONENT(ClanSystemDebugView);
HV_COMPONENT(MultiOfferDebugView);
HV_COMPONENT(DailyTaskDebugView);
HV_COMPONENT(DailyBonusDebugView);
HV_COMPONENT(TopScoresDebugView);
HV_COMPONENT(RoyalRushDebugView);
HV_MEDIATOR(PromoPackDebugMediator);
HV_MEDIATOR(MapProgressDebugMediator);
HV_MEDIATOR(InputServiceDebugMediator);
HV_MEDIATOR(ClanSystemDebugMediator);
HV_MEDIATOR(MultiOfferDebugMediator);
HV_MEDIATOR(DailyTaskDebugMediator);
HV_MEDIATOR(DailyBonusDebugMediator);
HV_MEDIATOR(TopScoresDebugMediator);
HV_MEDIATOR(RoyalRushDebugMediator);

// The label is not marked as required in `Describe`, so a template may lack it; the text is then
// dropped and `GetText` returns an empty string.
void TextDebugView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

std::string TextDebugView::GetText() const { return _text ? _text->GetText() : std::string(); }

// Asks the derived view for its pairs through the virtual `Buttons()`, so a new page only has to
// list its buttons there. `OnDisable` must undo this, or a page enabled twice would raise its
// event twice for one click.
void TextDebugView::OnEnable() {
    for (const PageButton& page : Buttons()) {
        // Names the event itself, a member of the view. Capturing `page` by reference would leave
        // the lambda pointing into the temporary list, which is gone after the loop.
        OneListener<>& clicked = page.clicked;
        if (page.button) page.button->onClick.Add(this, [&clicked] { clicked.Invoke(); });
    }
}

// Builds the list afresh, which works because the pairs refer to the same members each time.
// Removal goes by owner, so the lambdas need not be kept.
void TextDebugView::OnDisable() {
    for (const PageButton& page : Buttons()) {
        if (page.button) page.button->onClick.RemoveAll(this);
    }
}

void TextDebugView::Describe(Fields<TextDebugView>& f) { f("text", &TextDebugView::_text); }

// The pairs hold references to this view's members, so the list copies no handle or event and must
// not outlive the view. Each entry carries its own button and event, so the order of entries has
// no effect.
std::vector<TextDebugView::PageButton> PromoPackDebugView::Buttons() {
    return {{_buyPromoButton, OnBuyPromoClickedEvent},
            {_buyButton, OnBuyClickedEvent},
            {_timeLeftButton, OnTimeLeftClickedEvent},
            {_resetPromoButton, OnResetPromoClickedEvent}};
}

void PromoPackDebugView::Describe(Fields<PromoPackDebugView>& f) {
    // Brings in the text label, which is private to the base class and so cannot be listed here.
    f.Base<TextDebugView>();
    f("buyPromoButton", &PromoPackDebugView::_buyPromoButton).Required();
    f("buyButton", &PromoPackDebugView::_buyButton).Required();
    f("timeLeftButton", &PromoPackDebugView::_timeLeftButton).Required();
    f("resetPromoButton", &PromoPackDebugView::_resetPromoButton).Required();
}

std::vector<TextDebugView::PageButton> ClanSystemDebugView::Buttons() { return {{_clearLogButton, OnClear}}; }

void ClanSystemDebugView::Describe(Fields<ClanSystemDebugView>& f) {
    f.Base<TextDebugView>();
    f("clearLogButton", &ClanSystemDebugView::_clearLogButton).Required();
}

std::vector<TextDebugView::PageButton> MultiOfferDebugView::Buttons() {
    return {{_requestActivityButton, OnRequestActivityEvent},
            {_resetTimerButton, OnResetTimerEvent},
            {_addDayInstall, OnAddDayInstallEvent}};
}

void MultiOfferDebugView::Describe(Fields<MultiOfferDebugView>& f) {
    f.Base<TextDebugView>();
    f("resetTimerButton", &MultiOfferDebugView::_resetTimerButton).Required();
    f("requestActivityButton", &MultiOfferDebugView::_requestActivityButton).Required();
    f("addDayInstall", &MultiOfferDebugView::_addDayInstall).Required();
}

std::vector<TextDebugView::PageButton> DailyTaskDebugView::Buttons() {
    // The events are private in this view, so the mediator's row reaches them through `COMPLETE`
    // and `RESET`. The row's `clicked` function accepts such a method as readily as a pointer to a
    // public event.
    return {{_completeButton, _completeClickedListener}, {_resetButton, _resetClickedListener}};
}

void DailyTaskDebugView::Describe(Fields<DailyTaskDebugView>& f) {
    f.Base<TextDebugView>();
    f("completeButton", &DailyTaskDebugView::_completeButton).Required();
    f("resetButton", &DailyTaskDebugView::_resetButton).Required();
}

std::vector<TextDebugView::PageButton> DailyBonusDebugView::Buttons() {
    return {{_resetButton, _resetClickedListener}};
}

void DailyBonusDebugView::Describe(Fields<DailyBonusDebugView>& f) {
    f.Base<TextDebugView>();
    f("resetButton", &DailyBonusDebugView::_resetButton).Required();
}

// ---- The pages of manager text ----

template <class View, class Manager>
void TextDebugMediator<View, Manager>::Show() {
    // The view must exist by the time the base call returns, since `Target()` is dereferenced
    // right after it.
    ui::DebugSubPanelMediator<View>::Show();
    View& view = *this->Target();
    // The lambda refers to the entry inside `_page.buttons`, so that vector must not be changed
    // while subscriptions exist. Deleting the copy operations keeps `this` and the entries
    // together.
    for (const Button& button : _page.buttons) button.clicked(view).Add(this, [this, &button] { Press(button); });
    // The text keeps what it showed before until the next refresh.
    RefreshEvent().Add(this, &TextDebugMediator::Write);
}

template <class View, class Manager>
void TextDebugMediator<View, Manager>::Hide() {
    ui::DebugSubPanelMediator<View>::Hide();
    // The view can be gone before the page is hidden; its events went with it, so there is nothing
    // left to detach from them.
    if (const Handle<View> view = this->Target()) {
        for (const Button& button : _page.buttons) button.clicked(*view).RemoveAll(this);
    }
    // Stands outside the check on the view because the timer is a service with a life of its own.
    // A subscription left there would go on calling `Write` for a hidden page.
    RefreshEvent().RemoveAll(this);
}

template <class View, class Manager>
OneListener<>& TextDebugMediator<View, Manager>::RefreshEvent() const {
    // `Show` and `Hide` both come here for the event, so they agree on it as long as
    // `_page.refresh` keeps the value it was constructed with.
    return _page.refresh == TextRefresh::EveryFrame ? _timer->TICK : _timer->ONE_SECOND_TICK;
}

template <class View, class Manager>
void TextDebugMediator<View, Manager>::Write() {
    // Dereferences the view unchecked. That relies on its two callers, the timer and `Press`,
    // being subscribed only between `Show` and `Hide`.
    this->Target()->SetText(_page.text(*_manager));
}

template <class View, class Manager>
void TextDebugMediator<View, Manager>::Press(const Button& button) {
    // The operation comes before the text, so a rewritten text already shows its result. The daily
    // task page's reset is rewritten here, while the promo pack page's reset waits for the next
    // second.
    button.press(*_manager);
    if (button.rewrites) Write();
}

// The template's member bodies are in this file and not in the header, so they are generated here
// for each pair of view and manager. These lines must stay below the bodies, because an explicit
// instantiation covers only the members defined before it.
template class TextDebugMediator<PromoPackDebugView, economy::IPromoPackManager>;
template class TextDebugMediator<MapProgressDebugView, map::IMapProgressManager>;
template class TextDebugMediator<InputServiceDebugView, ui::InputService>;
template class TextDebugMediator<ClanSystemDebugView, clans::IClanManager>;
template class TextDebugMediator<MultiOfferDebugView, economy::IKestruneMultiOfferManager>;
template class TextDebugMediator<DailyTaskDebugView, events::IDailyTaskManager>;
template class TextDebugMediator<DailyBonusDebugView, rewards::IDailyBonusManager>;

// The rows. A button without `rewrites` shows its effect at the page's next refresh.

// Buy the current pack, buy the bank's first promo pack, the time left, and a reset of the payer state and the pack.
// The text is first written at the next whole second, and the buttons' effects show there.
PromoPackDebugMediator::PromoPackDebugMediator()
    : TextDebugMediator(
          {.text = &economy::IPromoPackManager::ToString,
           .buttons = {{&PromoPackDebugView::OnBuyPromoClickedEvent,
                        [this](economy::IPromoPackManager& promo) {
                            // Without a pack there is nothing to buy.
                            if (const auto pack = promo.Pack()) Buy(pack->Id);
                        }},
                       {&PromoPackDebugView::OnBuyClickedEvent,
                        [this](economy::IPromoPackManager&) {
                            // The row is built while the base class is constructed, before the
                            // injected members of this class exist. The lambdas therefore only
                            // capture `this` and read the services at the click, which also makes
                            // the list of packs current.
                            const std::vector<economy::BankProductPtr> packs = _bankManager->PromoPacks();
                            // An empty list and a null first entry both end the click without a
                            // purchase.
                            if (!packs.empty() && packs.front()) Buy(packs.front()->Id);
                        }},
                       {&PromoPackDebugView::OnTimeLeftClickedEvent, &economy::IPromoPackManager::TestTimeLeft},
                       {&PromoPackDebugView::OnResetPromoClickedEvent, [this](economy::IPromoPackManager& promo) {
                            // `OnChangeState` comes last, so whatever it sets off finds the
                            // analytics and the pack already reset.
                            _bankAnalyticsManager->Reset();
                            promo.Reset();
                            promo.OnChangeState();
                        }}}}) {}

void PromoPackDebugMediator::Buy(const std::string& productId) {
    economy::IBankCommonBuyRouter& router = *_bankCommonBuyRouter;
    // A click during a running purchase is dropped, so the fields of that purchase are not
    // overwritten.
    if (router.IsRunning()) return;
    // The router takes its input from these fields and not as arguments, so they have to be filled
    // before `Navigate`. They keep their values between calls, which is why the fixed ones are set
    // each time too.
    router.ProductId = productId;
    router.TransactionLocation = economy::BankTransactionLocations::Map;
    router.IsAutoConfirm = false;
    router.Navigate();
}

// From the next whole second on.
MapProgressDebugMediator::MapProgressDebugMediator()
    : TextDebugMediator({.text = &map::IMapProgressManager::ToString}) {}

// Every frame, from the next one on.
InputServiceDebugMediator::InputServiceDebugMediator()
    : TextDebugMediator({.text = &ui::InputService::ToString, .refresh = TextRefresh::EveryFrame}) {}

// The text is renewed at each frame, so the button needs no `rewrites`: the cleared log appears
// with the next tick.
ClanSystemDebugMediator::ClanSystemDebugMediator()
    : TextDebugMediator({.text = &clans::IClanManager::TextSummary,
                         .refresh = TextRefresh::EveryFrame,
                         .buttons = {{&ClanSystemDebugView::OnClear, &clans::IClanManager::ClearLog}}}) {}

// Request activity, expiry to now, install time an hour earlier.
MultiOfferDebugMediator::MultiOfferDebugMediator()
    : TextDebugMediator({.text = &economy::IKestruneMultiOfferManager::ToString,
                         .buttons = {{&MultiOfferDebugView::OnRequestActivityEvent,
                                      &economy::IKestruneMultiOfferManager::CheatRequestActivity},
                                     {&MultiOfferDebugView::OnResetTimerEvent,
                                      &economy::IKestruneMultiOfferManager::CheatSetTimerToNow},
                                     {&MultiOfferDebugView::OnAddDayInstallEvent,
                                      &economy::IKestruneMultiOfferManager::CheatAddDayInstall}}}) {}

// Complete, reset.
DailyTaskDebugMediator::DailyTaskDebugMediator()
    : TextDebugMediator(
          {.text = &events::IDailyTaskManager::TextSummary,
           .buttons = {{&DailyTaskDebugView::COMPLETE, &events::IDailyTaskManager::OnCheatComplete, true},
                       {&DailyTaskDebugView::RESET, &events::IDailyTaskManager::OnCheatResetProgress, true}}}) {}

// The closing `true` sets `rewrites`, so the reset shows right after the click and not up to a
// second later.
DailyBonusDebugMediator::DailyBonusDebugMediator()
    : TextDebugMediator(
          {.text = &rewards::IDailyBonusManager::ToString,
           .buttons = {{&DailyBonusDebugView::RESET, &rewards::IDailyBonusManager::OnCheatResetProgress, true}}}) {}

// ---- Top scores ----

void TopScoresDebugView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void TopScoresDebugView::SetPlayerPreviousPosition(int position) {
    if (_playerPreviousPositionInputField) _playerPreviousPositionInputField->SetText(std::to_string(position));
}

// This view listens between `Show` and `Hide`, not between `OnEnable` and `OnDisable` as the pages
// with buttons do.
void TopScoresDebugView::Show() {
    DebugSubPanelView::Show();
    if (_playerPreviousPositionInputField) {
        _playerPreviousPositionInputField->onValueChanged.Add(
            this, [this](const std::string& text) { OnPreviousPlayerPositionChangedCallback(text); });
    }
}

void TopScoresDebugView::Hide() {
    DebugSubPanelView::Hide();
    if (_playerPreviousPositionInputField) _playerPreviousPositionInputField->onValueChanged.RemoveAll(this);
}

void TopScoresDebugView::OnPreviousPlayerPositionChangedCallback(const std::string& newValue) {
    const std::optional<int> position = ParseInt(newValue);
    // A text that does not parse is logged but does not stop the method.
    if (!position) {
        DebugLogger::Log("Parse number error ! \"" + newValue + "\" is no 32-bit integer", LogTags::Events,
                         LogColor::Black);
    }
    // Raised for each change of the field: a parsed 7 arrives as 7, a rejected text as 0, which
    // the mediator then stores like any other position.
    OnPlayerPreviousPositionChangedEvent.Invoke(position.value_or(0));
}

void TopScoresDebugView::Describe(Fields<TopScoresDebugView>& f) {
    f("text", &TopScoresDebugView::_text);
    f("playerPreviousPositionInputField", &TopScoresDebugView::_playerPreviousPositionInputField);
}

void TopScoresDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    TopScoresDebugView& view = *Target();
    view.OnPlayerPreviousPositionChangedEvent.Add(this,
                                                  &TopScoresDebugMediator::OnPlayerPreviousPositionChangedCallback);
    // The summary is written once per showing. There is no timer here, and a changed position
    // renews only the field.
    view.SetText(_topScoresManager->TextSummary());
    view.SetPlayerPreviousPosition(_topScoresManager->PreviousPlayerPosition());
}

void TopScoresDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<TopScoresDebugView> view = Target()) view->OnPlayerPreviousPositionChangedEvent.RemoveAll(this);
}

void TopScoresDebugMediator::OnPlayerPreviousPositionChangedCallback(int position) {
    _topScoresManager->SetPreviousPlayerPosition(position);
    // Reads the position back from the manager, so the field shows the stored value and not merely
    // the typed one.
    Target()->SetPlayerPreviousPosition(_topScoresManager->PreviousPlayerPosition());
}

// ---- Royal rush ----

int RoyalRushDebugView::GetNewLevelValue() const {
    // A missing field and a text that does not parse both count as 0.
    const int typed = _text ? ParseInt(_text->GetText()).value_or(0) : 0;
    // Turns a position counted from 1 into an index counted from 0: 5 gives 4 and 1 gives 0. Zero
    // and negative numbers give 0 as well, so the result is never negative.
    return typed > 1 ? typed - 1 : 0;
}

void RoyalRushDebugView::OnEnable() {
    if (_applyButton) _applyButton->onClick.Add(this, &RoyalRushDebugView::OnApply);
}

void RoyalRushDebugView::OnDisable() {
    if (_applyButton) _applyButton->onClick.RemoveAll(this);
}

void RoyalRushDebugView::Describe(Fields<RoyalRushDebugView>& f) {
    f("text", &RoyalRushDebugView::_text);
    f("applyButton", &RoyalRushDebugView::_applyButton);
}

void RoyalRushDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    Target()->OnApllyClicked.Add(this, &RoyalRushDebugMediator::OnApplyClick);
}

void RoyalRushDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    // Tolerates a view that has already gone, unlike `Show`, which needs one.
    if (const Handle<RoyalRushDebugView> view = Target()) view->OnApllyClicked.RemoveAll(this);
}

// The click event carries no value; the field is read at this moment, so typing alone does not
// touch the manager.
void RoyalRushDebugMediator::OnApplyClick() { _royalRushManager->SetLevelIndex(Target()->GetNewLevelValue()); }

}  // namespace hv::devtools

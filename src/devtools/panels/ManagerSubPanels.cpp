#include "devtools/panels/ManagerSubPanels.hpp"

#include <fmt/format.h>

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
#include "framework/time/ITimer.hpp"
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

void TextDebugView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

std::string TextDebugView::GetText() const { return _text ? _text->GetText() : std::string(); }

void TextDebugView::OnEnable() {
    const auto connect = [this](const Handle<Button>& button, OneListener<>& event) {
        if (button) button->onClick.Add(this, [&event] { event.Invoke(); });
    };
    connect(_first, OnFirstClicked);
    connect(_second, OnSecondClicked);
    connect(_third, OnThirdClicked);
    connect(_fourth, OnFourthClicked);
}

void TextDebugView::OnDisable() {
    for (const Handle<Button>* button : {&_first, &_second, &_third, &_fourth}) {
        if (*button) (*button)->onClick.RemoveAll(this);
    }
}

void TextDebugView::Describe(Fields<TextDebugView>& f) {
    f("text", &TextDebugView::_text);
    f("first", &TextDebugView::_first);
    f("second", &TextDebugView::_second);
    f("third", &TextDebugView::_third);
    f("fourth", &TextDebugView::_fourth);
}

// ---- Promo pack: buy the current pack, buy the bank's first, the time left, reset ----

void PromoPackDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    PromoPackDebugView& view = *Target();
    view.OnBuyPromoClickedEvent().Add(this, &PromoPackDebugMediator::OnClickBuyPromo);
    view.OnBuyClickedEvent().Add(this, &PromoPackDebugMediator::OnClickBuy);
    view.OnTimeLeftClickedEvent().Add(this, &PromoPackDebugMediator::OnClickTimeLeft);
    view.OnResetPromoClickedEvent().Add(this, &PromoPackDebugMediator::ResetPromo);
    _timer->ONE_SECOND_TICK.Add(this, &PromoPackDebugMediator::OnSecondTick);
    OnSecondTick();  // The first tick can be up to a second away.
}

void PromoPackDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<PromoPackDebugView> view = Target()) {
        for (OneListener<>* event : {&view->OnBuyPromoClickedEvent(), &view->OnBuyClickedEvent(),
                                     &view->OnTimeLeftClickedEvent(), &view->OnResetPromoClickedEvent()}) {
            event->RemoveAll(this);
        }
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void PromoPackDebugMediator::OnSecondTick() { Target()->SetText(_promoPackManager->ToString()); }

void PromoPackDebugMediator::Buy(const std::string& productId) {
    economy::IBankCommonBuyRouter& router = *_bankCommonBuyRouter;
    if (router.IsRunning()) return;
    router.ProductId = productId;
    router.TransactionLocation = economy::BankTransactionLocations::Map;
    router.IsAutoConfirm = false;
    router.Navigate();
}

void PromoPackDebugMediator::OnClickBuyPromo() {
    // Without a pack there is nothing to buy.
    if (const auto pack = _promoPackManager->Pack()) Buy(pack->Id);
}

void PromoPackDebugMediator::OnClickBuy() {
    const std::vector<economy::BankProductPtr> packs = _bankManager->PromoPacks();
    if (!packs.empty() && packs.front()) Buy(packs.front()->Id);
}

void PromoPackDebugMediator::OnClickTimeLeft() { _promoPackManager->TestTimeLeft(); }

void PromoPackDebugMediator::ResetPromo() {
    _bankAnalyticsManager->Reset();
    _promoPackManager->Reset();
    _promoPackManager->OnChangeState();
}

// ---- Map progress, input service, clan system, multi-offer: a summary on a timer ----

void MapProgressDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    _timer->ONE_SECOND_TICK.Add(this, &MapProgressDebugMediator::OnSecondTickCallback);
    OnSecondTickCallback();
}

void MapProgressDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void MapProgressDebugMediator::OnSecondTickCallback() { Target()->SetText(_mapProgressManager->ToString()); }

void InputServiceDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    _timer->TICK.Add(this, &InputServiceDebugMediator::OnSecondTickCallback);
}

void InputServiceDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    _timer->TICK.RemoveAll(this);
}

void InputServiceDebugMediator::OnSecondTickCallback() { Target()->SetText(_inputService->ToString()); }

void ClanSystemDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    _timer->TICK.Add(this, &ClanSystemDebugMediator::OnTick);
    Target()->OnClear().Add(this, &ClanSystemDebugMediator::OnClickClearLog);
}

void ClanSystemDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    _timer->TICK.RemoveAll(this);
    if (const Handle<ClanSystemDebugView> view = Target()) view->OnClear().RemoveAll(this);
}

void ClanSystemDebugMediator::OnTick() { Target()->SetText(_clanManager->TextSummary()); }

void ClanSystemDebugMediator::OnClickClearLog() { _clanManager->ClearLog(); }

void MultiOfferDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    MultiOfferDebugView& view = *Target();
    view.OnRequestActivityEvent().Add(this, &MultiOfferDebugMediator::OnRequestActivityCallback);
    view.OnResetTimerEvent().Add(this, &MultiOfferDebugMediator::OnResetTimerCallback);
    view.OnAddDayInstallEvent().Add(this, &MultiOfferDebugMediator::OnAddDayInstallCallback);
    _timer->ONE_SECOND_TICK.Add(this, &MultiOfferDebugMediator::OnSecondTick);
    OnSecondTick();
}

void MultiOfferDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<MultiOfferDebugView> view = Target()) {
        for (OneListener<>* event :
             {&view->OnRequestActivityEvent(), &view->OnResetTimerEvent(), &view->OnAddDayInstallEvent()}) {
            event->RemoveAll(this);
        }
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

// The summary follows at the next whole second.
void MultiOfferDebugMediator::OnRequestActivityCallback() { _multiOfferManager->CheatRequestActivity(); }
void MultiOfferDebugMediator::OnResetTimerCallback() { _multiOfferManager->CheatSetTimerToNow(); }
void MultiOfferDebugMediator::OnAddDayInstallCallback() { _multiOfferManager->CheatAddDayInstall(); }
void MultiOfferDebugMediator::OnSecondTick() { Target()->SetText(_multiOfferManager->ToString()); }

// ---- Daily task and daily bonus: a summary on a timer and at once after their buttons ----

void DailyTaskDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    DailyTaskDebugView& view = *Target();
    view.COMPLETE().Add(this, &DailyTaskDebugMediator::OnCompleteCallback);
    view.RESET().Add(this, &DailyTaskDebugMediator::OnResetCallback);
    _timer->ONE_SECOND_TICK.Add(this, &DailyTaskDebugMediator::UpdateView);
    UpdateView();
}

void DailyTaskDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<DailyTaskDebugView> view = Target()) {
        view->COMPLETE().RemoveAll(this);
        view->RESET().RemoveAll(this);
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void DailyTaskDebugMediator::OnCompleteCallback() {
    _dailyTaskManager->OnCheatComplete();
    UpdateView();
}

void DailyTaskDebugMediator::OnResetCallback() {
    _dailyTaskManager->OnCheatResetProgress();
    UpdateView();
}

void DailyTaskDebugMediator::UpdateView() { Target()->SetText(_dailyTaskManager->TextSummary()); }

void DailyBonusDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    Target()->RESET().Add(this, &DailyBonusDebugMediator::OnResetCallback);
    _timer->ONE_SECOND_TICK.Add(this, &DailyBonusDebugMediator::UpdateView);
    UpdateView();
}

void DailyBonusDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<DailyBonusDebugView> view = Target()) view->RESET().RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

void DailyBonusDebugMediator::OnResetCallback() {
    _dailyBonusManager->OnCheatResetProgress();
    UpdateView();
}

void DailyBonusDebugMediator::UpdateView() { Target()->SetText(_dailyBonusManager->ToString()); }

// ---- Top scores ----

void TopScoresDebugView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void TopScoresDebugView::SetPlayerPreviousPosition(int position) {
    if (_playerPreviousPositionInputField) _playerPreviousPositionInputField->SetText(std::to_string(position));
}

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
    if (!position) {
        DebugLogger::Log("Parse number error ! \"" + newValue + "\" is no 32-bit integer", LogTags::Events,
                         LogColor::Black);
    }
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
    view.SetText(_topScoresManager->TextSummary());
    view.SetPlayerPreviousPosition(_topScoresManager->PreviousPlayerPosition());
}

void TopScoresDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<TopScoresDebugView> view = Target()) view->OnPlayerPreviousPositionChangedEvent.RemoveAll(this);
}

void TopScoresDebugMediator::OnPlayerPreviousPositionChangedCallback(int position) {
    _topScoresManager->SetPreviousPlayerPosition(position);
    Target()->SetPlayerPreviousPosition(_topScoresManager->PreviousPlayerPosition());
}

// ---- Royal rush ----

int RoyalRushDebugView::GetNewLevelValue() const {
    const int typed = _text ? ParseInt(_text->GetText()).value_or(0) : 0;
    return typed > 1 ? typed - 1 : 0;
}

void RoyalRushDebugView::SetNextLevel(int levelIndex) {
    if (_nextLevel) _nextLevel->SetText(fmt::format("Next level: {}", levelIndex + 1));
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
    f("nextLevel", &RoyalRushDebugView::_nextLevel);
}

void RoyalRushDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    Target()->OnApllyClicked.Add(this, &RoyalRushDebugMediator::OnApplyClick);
    ShowNextLevel();
}

void RoyalRushDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<RoyalRushDebugView> view = Target()) view->OnApllyClicked.RemoveAll(this);
}

void RoyalRushDebugMediator::OnApplyClick() {
    _royalRushManager->SetLevelIndex(Target()->GetNewLevelValue());
    ShowNextLevel();
}

void RoyalRushDebugMediator::ShowNextLevel() { Target()->SetNextLevel(_royalRushManager->LevelIndex()); }

}  // namespace hv::devtools

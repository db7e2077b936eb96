#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "ui/devpanels/DebugSubPanel.hpp"

namespace hv {
class Button;
class ITimer;
class InputField;
class Text;
}  // namespace hv
namespace hv::clans {
class IClanManager;
}
namespace hv::economy {
class IBankCommonBuyRouter;
class IKestruneBankManager;
class IKestruneMultiOfferManager;
class IPromoPackManager;
}  // namespace hv::economy
namespace hv::events {
class IDailyTaskManager;
class IKestruneTopScoresManager;
class IRoyalRushManager;
}  // namespace hv::events
namespace hv::map {
class IMapProgressManager;
}
namespace hv::rewards {
class IDailyBonusManager;
}
namespace hv::services {
class IBankAnalyticsManager;
}
namespace hv::ui {
class InputService;
}

namespace hv::devtools {

/// A page that shows a manager's state as text, with the buttons that its template holds. Each button raises the
/// event of its name, while the page is shown.
class TextDebugView : public ui::DebugSubPanelView {
public:
    void SetText(const std::string& text);
    std::string GetText() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TextDebugView>& f);

protected:
    OneListener<> OnFirstClicked;
    OneListener<> OnSecondClicked;
    OneListener<> OnThirdClicked;
    OneListener<> OnFourthClicked;

private:
    Handle<Text> _text;
    Handle<Button> _first, _second, _third, _fourth;
};

#define HV_TEXT_DEBUG_VIEW(Name)                                           \
    class Name final : public TextDebugView {                              \
    public:                                                                \
        static void Describe(Fields<Name>& f) { f.Base<TextDebugView>(); } \
    }

HV_TEXT_DEBUG_VIEW(MapProgressDebugView);
HV_TEXT_DEBUG_VIEW(InputServiceDebugView);

#undef HV_TEXT_DEBUG_VIEW

// The pages with buttons name their events; the buttons of their templates are the first, second and so on.

class PromoPackDebugView final : public TextDebugView {
public:
    OneListener<>& OnBuyPromoClickedEvent() { return OnFirstClicked; }
    OneListener<>& OnBuyClickedEvent() { return OnSecondClicked; }
    OneListener<>& OnTimeLeftClickedEvent() { return OnThirdClicked; }
    OneListener<>& OnResetPromoClickedEvent() { return OnFourthClicked; }
    void OnClickBuyPromo() { OnFirstClicked.Invoke(); }
    void OnClickBuy() { OnSecondClicked.Invoke(); }
    void OnClickTimeLeft() { OnThirdClicked.Invoke(); }
    void OnClickReset() { OnFourthClicked.Invoke(); }
    static void Describe(Fields<PromoPackDebugView>& f) { f.Base<TextDebugView>(); }
};

class ClanSystemDebugView final : public TextDebugView {
public:
    OneListener<>& OnClear() { return OnFirstClicked; }
    void OnClickClearLog() { OnFirstClicked.Invoke(); }
    static void Describe(Fields<ClanSystemDebugView>& f) { f.Base<TextDebugView>(); }
};

class MultiOfferDebugView final : public TextDebugView {
public:
    OneListener<>& OnRequestActivityEvent() { return OnFirstClicked; }
    OneListener<>& OnResetTimerEvent() { return OnSecondClicked; }
    OneListener<>& OnAddDayInstallEvent() { return OnThirdClicked; }
    void OnRequestActivityClickedCallback() { OnFirstClicked.Invoke(); }
    void OnResetClickedCallback() { OnSecondClicked.Invoke(); }
    void OnAddDayInstallClickedCallback() { OnThirdClicked.Invoke(); }
    static void Describe(Fields<MultiOfferDebugView>& f) { f.Base<TextDebugView>(); }
};

class DailyTaskDebugView final : public TextDebugView {
public:
    OneListener<>& COMPLETE() { return OnFirstClicked; }
    OneListener<>& RESET() { return OnSecondClicked; }
    static void Describe(Fields<DailyTaskDebugView>& f) { f.Base<TextDebugView>(); }
};

class DailyBonusDebugView final : public TextDebugView {
public:
    OneListener<>& RESET() { return OnFirstClicked; }
    static void Describe(Fields<DailyBonusDebugView>& f) { f.Base<TextDebugView>(); }
};

/// Buy buttons, the time left and a reset of the promo pack.
class PromoPackDebugMediator final : public ui::DebugSubPanelMediator<PromoPackDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnSecondTick();
    void OnClickBuyPromo();
    void OnClickBuy();
    void OnClickTimeLeft();
    void ResetPromo();
    void Buy(const std::string& productId);

    Inject<economy::IPromoPackManager> _promoPackManager{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<ITimer> _timer{this};
    Inject<economy::IBankCommonBuyRouter> _bankCommonBuyRouter{this};
};

class MapProgressDebugMediator final : public ui::DebugSubPanelMediator<MapProgressDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnSecondTickCallback();

    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<ITimer> _timer{this};
};

class InputServiceDebugMediator final : public ui::DebugSubPanelMediator<InputServiceDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    /// Every frame, whatever its name says.
    void OnSecondTickCallback();

    Inject<ui::InputService> _inputService{this};
    Inject<ITimer> _timer{this};
};

class ClanSystemDebugMediator final : public ui::DebugSubPanelMediator<ClanSystemDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnTick();
    void OnClickClearLog();

    Inject<clans::IClanManager> _clanManager{this};
    Inject<ITimer> _timer{this};
};

class MultiOfferDebugMediator final : public ui::DebugSubPanelMediator<MultiOfferDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnRequestActivityCallback();
    void OnResetTimerCallback();
    void OnAddDayInstallCallback();
    void OnSecondTick();

    Inject<economy::IKestruneMultiOfferManager> _multiOfferManager{this};
    Inject<ITimer> _timer{this};
};

class DailyTaskDebugMediator final : public ui::DebugSubPanelMediator<DailyTaskDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnCompleteCallback();
    void OnResetCallback();
    void UpdateView();

    Inject<events::IDailyTaskManager> _dailyTaskManager{this};
    Inject<ITimer> _timer{this};
};

class DailyBonusDebugMediator final : public ui::DebugSubPanelMediator<DailyBonusDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnResetCallback();
    void UpdateView();

    Inject<rewards::IDailyBonusManager> _dailyBonusManager{this};
    Inject<ITimer> _timer{this};
};

/// The top scores' summary, and the previous place in a field that takes a number.
class TopScoresDebugView final : public ui::DebugSubPanelView {
public:
    OneListener<int> OnPlayerPreviousPositionChangedEvent;

    void SetText(const std::string& text);
    void SetPlayerPreviousPosition(int position);
    void Show() override;
    void Hide() override;
    static void Describe(Fields<TopScoresDebugView>& f);

private:
    void OnPreviousPlayerPositionChangedCallback(const std::string& newValue);

    Handle<Text> _text;
    Handle<InputField> _playerPreviousPositionInputField;
};

class TopScoresDebugMediator final : public ui::DebugSubPanelMediator<TopScoresDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnPlayerPreviousPositionChangedCallback(int position);

    Inject<events::IKestruneTopScoresManager> _topScoresManager{this};
};

/// The royal rush's level to play next, counted from 1.
class RoyalRushDebugView final : public ui::DebugSubPanelView {
public:
    OneListener<> OnApllyClicked;

    void OnApply() { OnApllyClicked.Invoke(); }
    /// The typed position less one; 0 for anything else.
    int GetNewLevelValue() const;
    /// Shows the level that the next royal rush level will be, from 1.
    void SetNextLevel(int levelIndex);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushDebugView>& f);

private:
    Handle<InputField> _text;
    Handle<Button> _applyButton;
    Handle<Text> _nextLevel;
};

class RoyalRushDebugMediator final : public ui::DebugSubPanelMediator<RoyalRushDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnApplyClick();
    void ShowNextLevel();

    Inject<events::IRoyalRushManager> _royalRushManager{this};
};

}  // namespace hv::devtools

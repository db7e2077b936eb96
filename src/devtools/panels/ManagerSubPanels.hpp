#pragma once

#include <functional>
#include <string>
#include <vector>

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

/// A page that shows a manager's state as text, with the buttons that its view names. Its template holds each button
/// under the button's own name; while the page is enabled, a click raises that button's event of the view.
class TextDebugView : public ui::DebugSubPanelView {
public:
    void SetText(const std::string& text);
    std::string GetText() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TextDebugView>& f);

protected:
    /// A button of the page and the event that its clicks raise.
    struct PageButton {
        const Handle<Button>& button;
        OneListener<>& clicked;
    };
    /// The page's buttons, none for a page that only shows its text.
    virtual std::vector<PageButton> Buttons() { return {}; }

private:
    Handle<Text> _text;
};

#define HV_TEXT_DEBUG_VIEW(Name)                                           \
    class Name final : public TextDebugView {                              \
    public:                                                                \
        static void Describe(Fields<Name>& f) { f.Base<TextDebugView>(); } \
    }

HV_TEXT_DEBUG_VIEW(MapProgressDebugView);
HV_TEXT_DEBUG_VIEW(InputServiceDebugView);

#undef HV_TEXT_DEBUG_VIEW

class PromoPackDebugView final : public TextDebugView {
public:
    OneListener<> OnBuyPromoClickedEvent;
    OneListener<> OnBuyClickedEvent;
    OneListener<> OnTimeLeftClickedEvent;
    OneListener<> OnResetPromoClickedEvent;

    void OnClickBuyPromo() { OnBuyPromoClickedEvent.Invoke(); }
    void OnClickBuy() { OnBuyClickedEvent.Invoke(); }
    void OnClickTimeLeft() { OnTimeLeftClickedEvent.Invoke(); }
    void OnClickReset() { OnResetPromoClickedEvent.Invoke(); }
    static void Describe(Fields<PromoPackDebugView>& f);

protected:
    std::vector<PageButton> Buttons() override;

private:
    Handle<Button> _buyPromoButton, _buyButton, _timeLeftButton, _resetPromoButton;
};

class ClanSystemDebugView final : public TextDebugView {
public:
    OneListener<> OnClear;

    void OnClickClearLog() { OnClear.Invoke(); }
    static void Describe(Fields<ClanSystemDebugView>& f);

protected:
    std::vector<PageButton> Buttons() override;

private:
    Handle<Button> _clearLogButton;
};

class MultiOfferDebugView final : public TextDebugView {
public:
    OneListener<> OnResetTimerEvent;
    OneListener<> OnRequestActivityEvent;
    OneListener<> OnAddDayInstallEvent;

    void OnResetClickedCallback() { OnResetTimerEvent.Invoke(); }
    void OnRequestActivityClickedCallback() { OnRequestActivityEvent.Invoke(); }
    void OnAddDayInstallClickedCallback() { OnAddDayInstallEvent.Invoke(); }
    static void Describe(Fields<MultiOfferDebugView>& f);

protected:
    std::vector<PageButton> Buttons() override;

private:
    Handle<Button> _resetTimerButton, _requestActivityButton, _addDayInstall;
};

class DailyTaskDebugView final : public TextDebugView {
public:
    OneListener<>& COMPLETE() { return _completeClickedListener; }
    OneListener<>& RESET() { return _resetClickedListener; }
    static void Describe(Fields<DailyTaskDebugView>& f);

protected:
    std::vector<PageButton> Buttons() override;

private:
    OneListener<> _completeClickedListener;
    OneListener<> _resetClickedListener;
    Handle<Button> _completeButton, _resetButton;
};

class DailyBonusDebugView final : public TextDebugView {
public:
    OneListener<>& RESET() { return _resetClickedListener; }
    static void Describe(Fields<DailyBonusDebugView>& f);

protected:
    std::vector<PageButton> Buttons() override;

private:
    OneListener<> _resetClickedListener;
    Handle<Button> _resetButton;
};

/// How often a page of manager text writes its text again while it is shown.
enum class TextRefresh {
    /// At every whole second (`ONE_SECOND_TICK`).
    EverySecond,
    /// At every frame (`TICK`).
    EveryFrame,
};

/// What one page of manager text shows and does: its row of data.
template <class View, class Manager>
struct TextDebugPage {
    struct Button {
        /// The view's event of the button: one of its members, or a method that returns it.
        std::function<OneListener<>&(View&)> clicked;
        std::function<void(Manager&)> press;
        /// Whether the text is written again at once after a press, or first at the next refresh.
        bool rewrites = false;
    };

    /// The manager's text summary.
    std::function<std::string(Manager&)> text;
    TextRefresh refresh = TextRefresh::EverySecond;
    std::vector<Button> buttons;
};

/// The mediator of a page that shows a manager's text summary on a timer, with buttons that act on the manager. The
/// pages differ only in their row, which each page's class hands to this one. Between `Show` and `Hide` a page holds
/// one subscription to its timer and one to each of its buttons' events, so a click runs its operation once however
/// often the page has been shown; a hidden page costs nothing per frame.
template <class View, class Manager>
class TextDebugMediator : public ui::DebugSubPanelMediator<View> {
public:
    TextDebugMediator(const TextDebugMediator&) = delete;
    TextDebugMediator& operator=(const TextDebugMediator&) = delete;

    void Show() override;
    void Hide() override;

protected:
    /// A row's operations may use the page's own services: the page outlives them.
    explicit TextDebugMediator(TextDebugPage<View, Manager> page) : _page(std::move(page)) {}

private:
    using Button = typename TextDebugPage<View, Manager>::Button;

    OneListener<>& RefreshEvent() const;
    void Write();
    void Press(const Button& button);

    TextDebugPage<View, Manager> _page;
    Inject<Manager> _manager{this};
    Inject<ITimer> _timer{this};
};

/// Buy buttons, the time left and a reset of the promo pack.
class PromoPackDebugMediator final : public TextDebugMediator<PromoPackDebugView, economy::IPromoPackManager> {
public:
    PromoPackDebugMediator();

private:
    void Buy(const std::string& productId);

    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<economy::IBankCommonBuyRouter> _bankCommonBuyRouter{this};
};

#define HV_TEXT_DEBUG_MEDIATOR(Name, View, Manager)              \
    class Name final : public TextDebugMediator<View, Manager> { \
    public:                                                      \
        Name();                                                  \
    }

HV_TEXT_DEBUG_MEDIATOR(MapProgressDebugMediator, MapProgressDebugView, map::IMapProgressManager);
HV_TEXT_DEBUG_MEDIATOR(InputServiceDebugMediator, InputServiceDebugView, ui::InputService);
HV_TEXT_DEBUG_MEDIATOR(ClanSystemDebugMediator, ClanSystemDebugView, clans::IClanManager);
HV_TEXT_DEBUG_MEDIATOR(MultiOfferDebugMediator, MultiOfferDebugView, economy::IKestruneMultiOfferManager);
HV_TEXT_DEBUG_MEDIATOR(DailyTaskDebugMediator, DailyTaskDebugView, events::IDailyTaskManager);
HV_TEXT_DEBUG_MEDIATOR(DailyBonusDebugMediator, DailyBonusDebugView, rewards::IDailyBonusManager);

#undef HV_TEXT_DEBUG_MEDIATOR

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

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushDebugView>& f);

private:
    Handle<InputField> _text;
    Handle<Button> _applyButton;
};

class RoyalRushDebugMediator final : public ui::DebugSubPanelMediator<RoyalRushDebugView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnApplyClick();

    Inject<events::IRoyalRushManager> _royalRushManager{this};
};

}  // namespace hv::devtools

/*
 * Builds the map screen's HUD out of four bars: left, right, top and bottom. The side bars declare
 * their icons as bindings of a prefab, a mediator, a manager and a link key, while the top and
 * bottom bars request each panel's prefab and finish the panel in a callback. Since a prefab may
 * arrive after its bar was shown, these two bars remember whether they are shown, and the callback
 * shows a late panel accordingly. The first-attempt button comes and goes with its manager's
 * status, so it is built and torn down separately from the other bottom panels. The screen's own
 * mediator decides whether the bars are bound at all and answers the back key.
 */
#include "map/hud/MainHud.hpp"

#include "map/hud/EventIcons.hpp"

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IAdsMapScreenBoosterManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/core/Console.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::map {

HV_COMPONENT(MainHUDTopPanelView);
HV_COMPONENT(MainHUDView);
HV_COMPONENT(MainHUDLeftPanelView);
HV_COMPONENT(MainHUDRightPanelView);
HV_COMPONENT(WindowHUDRightPanelView);
HV_COMPONENT(MainHUDBottomPanelView);
// These two mediators are registered by macro; those of the four bars are bound by type in
// `MediateSubElements`.
HV_MEDIATOR(MainHUDMediator);
HV_MEDIATOR(WindowHUDRightPanelMediator);

using ui::UILinkKey;

namespace {

/// Puts a loaded panel into its bar with a new mediator on its view, which becomes a UI target unless the key is None.
/// False, with the reason logged, when the template or its view is missing.
template <class TView, class TMediator>
bool MediatePanel(shell::PrefabResult& result, std::string_view bar, const std::string& name,
                  const std::function<void(SceneObject&)>& place, std::shared_ptr<TMediator>& mediator,
                  IInjector& injector, ui::UILinkStorageManager& links, UILinkKey key) {
    // Checked before anything is created, so a failed load leaves the bar as it was and the
    // caller's mediator empty.
    if (!result.Asset<Template>()) {
        Console::Error("The map's {} bar has no {}: {}", bar, name, result.Error());
        return false;
    }
    SceneObject& object = result.Instantiate();
    place(object);
    // The view may sit on a child, and on one that is switched off, so the whole object is
    // searched, inactive parts included.
    TView* view = object.GetComponentInChildren<TView>(Inactive::Include);
    if (!view) {
        Console::Error("{} lacks its view", name);
        return false;
    }
    // The caller's pointer is filled after both checks have passed. An empty pointer therefore
    // means that there is no working panel, which is what the bars' null checks rely on.
    mediator = std::make_shared<TMediator>();
    // Injection and the target both come before `Mediate`, which may use the injected managers and
    // the view at once, as the mediators in this file do.
    injector.Inject(*mediator);
    mediator->SetTarget(Handle<Component>(*view));
    mediator->Mediate();
    if (key != UILinkKey::None) links.Link(key, *view);
    return true;
}

}  // namespace

void ParkInPool(ui::UIPoolComponent& pool, SceneObject& object) { pool.Retrieve(object); }

// The column's own object is the parent, and `order` is handed on to `AddToPanel`. An icon that
// comes in switched off is switched on here, so callers need not do it.
void HUDIconsColumnView::AddIcon(SceneObject& icon, int order) {
    AddToPanel(icon, Object(), order);
    if (!icon.ActiveSelf()) icon.SetActive(true);
}

void MainHUDLeftPanelView::Describe(Fields<MainHUDLeftPanelView>& f) { f.Base<HUDPanelBaseView>(); }
void MainHUDRightPanelView::Describe(Fields<MainHUDRightPanelView>& f) { f.Base<HUDPanelBaseView>(); }
void WindowHUDRightPanelView::Describe(Fields<WindowHUDRightPanelView>& f) { f.Base<HUDPanelBaseView>(); }

// Without a container nothing is placed or remembered, and `RemoveFirstAttempt` then has nothing
// new to switch off.
void MainHUDBottomPanelView::AddFirstAttempt(SceneObject& firstAttempt) {
    if (!_firstAttemptContainer) return;
    AddToPanel(firstAttempt, *_firstAttemptContainer, -1);
    _firstAttemptGO = firstAttempt;
}

// Switches the button off without destroying it. The handle stays until the next `AddFirstAttempt`
// overwrites it.
void MainHUDBottomPanelView::RemoveFirstAttempt() {
    if (_firstAttemptGO) _firstAttemptGO->SetActive(false);
}

void MainHUDBottomPanelView::Describe(Fields<MainHUDBottomPanelView>& f) {
    f.Base<HUDPanelBaseView>();
    f("teamContainer", &MainHUDBottomPanelView::_teamContainer).Required();
    f("playContainer", &MainHUDBottomPanelView::_playContainer).Required();
    // Unlike the two containers above, this one is not required: a bottom bar without it is valid,
    // and `LoadFirstAttempt` gives up early there.
    f("firstAttemptContainer", &MainHUDBottomPanelView::_firstAttemptContainer);
}

// The icons of other features are named: the map cannot see their classes.
void MainHUDLeftPanelMediator::Mediate() {
    BaseHUDIconsPanelMedator::Mediate();
    Bind<rewards::IPostcardManager>("PostcardPanelMediator", "BUTTON - POSTCARDS",
                                    UILinkKey::BaseHudLeftPanel_PostCards, 0);
    // Three icons of this column use this same prefab name, so the name does not tell them apart;
    // the mediator and the link key do.
    Bind<events::IKestruneTopScoresManager>("TopScoresPanelMediator", "BUTTON - BASEUIICON - SMALL",
                                            UILinkKey::BaseHudLeftPanel_GoldTicket, 1);
    Bind<ui::BaseUIIconView, TopTeamPanelMediator, events::ITopTeamManager>("BUTTON - BASEUIICON - SMALL",
                                                                            UILinkKey::BaseHudLeftPanel_TopTeam, 2);
    Bind<ui::RoyalRushIconInnerView, RoyalRushPanelMediator, events::IRoyalRushManager>(
        "BUTTON - ROYALRUSH", UILinkKey::BaseHudLeftPanel_RoyalRush, 3);
    Bind<events::IHillClimbManager>("HillClimbPanelMediator", "BUTTON - BASEUIICON - SMALL",
                                    UILinkKey::BaseHudLeftPanel_HillClimb, 4);
    Bind<ui::AdsIconInnerView, AdsPanelMediator, economy::IAdsManager>("BUTTON - ADS", UILinkKey::BaseHudLeftPanel_Ads,
                                                                       5);
    Bind<ui::AdsIconInnerView, AdsBoostersPanelMediator, economy::IAdsMapScreenBoosterManager>(
        "BUTTON - ADSBOOSTERS", UILinkKey::BaseHudLeftPanel_AdsBoosters, 6);
}

void MainHUDRightPanelMediator::Mediate() {
    BaseHUDIconsPanelMedator::Mediate();
    Bind<rewards::IStarChestManager>("StarChestPanelMediator", "BUTTON - CHESTSTAR",
                                     UILinkKey::BaseHudRightPanel_StarChest, 0);
    Bind<economy::IPromoPackManager>("PromoPackPanelMediator", "BUTTON - BASEUIICON - SMALL",
                                     UILinkKey::BaseHudRightPanel_PromoPack, 1);
    // The typed form names the view and the mediator as classes, which `EventIcons.hpp` makes
    // known here. A binding by name can compile without either.
    Bind<ui::BaseUIIconView, MultiOfferPanelMediator, economy::IKestruneMultiOfferManager>(
        "BUTTON - BASEUIICON - SMALL", UILinkKey::BaseHudRightPanel_MultiOffer, 2);
    Bind<ui::DailyTaskIconInnerView, DailyTaskPanelMediator, events::IDailyTaskManager>(
        "BUTTON - DAILYTASK", UILinkKey::BaseHudRightPanel_DailyTask, 3);
    Bind<CrossPromoIconView, CrossPromoPanelMediator, rewards::ICrossPromoManager>(
        "BUTTON - CROSSPROMO", UILinkKey::BaseHudRightPanel_CrossPromo, 4);
    Bind<economy::IAdsFreeManager>("AdsFreePanelMediator", "BUTTON - ADSFREE", UILinkKey::BaseHudRightPanel_AdsFree, 5);
}

void WindowHUDRightPanelMediator::Mediate() {
    BaseHUDIconsPanelMedator::Mediate();
    // The window that owns this bar may have passed no data. The source is then `UNDEFINED` and
    // its data null, and both icons are still bound.
    const std::shared_ptr<ui::BasePanelData> own = Data();
    const ui::WindowId source = own ? own->Source : ui::WindowId::UNDEFINED;
    const ui::WindowDataPtr sourceData = own ? own->SourceData : nullptr;
    // Each icon gets a data object of its own, though both objects carry the same source and the
    // same source data.
    Bind<events::ITreasureChestManager>("TreasureChestPanelMediator", "BUTTON - BASEUIICON - SMALL",
                                        UILinkKey::BaseHudRightPanel_TreasureChest, 0,
                                        std::make_shared<ui::BasePanelData>(source, sourceData, true));
    Bind<events::ICrownRushManager>("CrownRushPanelMediator", "BUTTON - BASEUIICON - SMALL",
                                    UILinkKey::BaseHudRightPanel_CrownRush, 1,
                                    std::make_shared<ui::BasePanelData>(source, sourceData, true));
}

// Requests a prefab and, once it is there, builds its panel through `MediatePanel`. The name and
// the place are captured by value because the callback may run after this call has returned. The
// mediator is captured by reference, so it has to be a member of this object; a local variable
// would be gone by then.
template <class TView, class TMediator>
void MainHUDBottomPanelMediator::Load(const std::string& name, void (MainHUDBottomPanelView::*place)(SceneObject&),
                                      std::shared_ptr<TMediator>& mediator, ui::UILinkKey key) {
    _prefabManager->Get(name, false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, name, place, &mediator, key](shell::PrefabResult& result) {
                        const Handle<MainHUDBottomPanelView> bar = Target();
                        // The bar may have gone while the prefab was loading, or an earlier result
                        // may already have filled this slot. Either way the late result is
                        // ignored, so a slot does not get a second panel.
                        if (!bar || mediator) return;
                        const auto put = [&](SceneObject& object) { ((*bar).*place)(object); };
                        if (!MediatePanel<TView>(result, "bottom", name, put, mediator, *_injector, *_links, key))
                            return;
                        // Catches up with a `Show` that ran before the prefab came and had to skip
                        // this panel.
                        if (_isShown) mediator->Show();
                    }});
}

void MainHUDBottomPanelMediator::Mediate() {
    HudMediator::Mediate();
    // The signal reports changes of status, so an icon that is already active needs the direct
    // check at the end of this method.
    _firstAttemptManager->OnIconStatusChange.Add(this, &MainHUDBottomPanelMediator::OnIconStatusChange);
    Load<TeamPanelView>("BUTTON - TEAM", &MainHUDBottomPanelView::AddTeam, _teamPanelMediator,
                        UILinkKey::BaseHudBottomPanel_Team);
    Load<PlayPanelView>("BUTTON - PLAY", &MainHUDBottomPanelView::AddPlay, _playPanelMediator,
                        UILinkKey::BaseHudBottomPanel_Play);
    if (_firstAttemptManager->IsIconActive()) LoadFirstAttempt();
}

// Does the work of `MediatePanel` for a class this file does not know: the view is found and the
// mediator created through the class registered under its name. It may be called repeatedly. Two
// activations before the prefab arrives make one request, since the second stops at the loading
// flag.
void MainHUDBottomPanelMediator::LoadFirstAttempt() {
    const Handle<MainHUDBottomPanelView> bar = Target();
    if (!bar || !bar->HasFirstAttemptContainer() || _isFirstAttemptLoading) return;
    const shell::MediatorClass* mediatorClass = shell::MediatorClasses::Find("FirstAttemptPanelMediator");
    // Looked up before loading, so that a game without this mediator asks for no prefab. `FindOn`
    // is checked here because the callback calls it without a further test.
    if (!mediatorClass || !mediatorClass->View.FindOn) {
        Console::Error("This game has no first-attempt button");
        return;
    }
    // Set after the early returns above, since the callback is what clears it; setting it sooner
    // would block later attempts after a failed lookup.
    _isFirstAttemptLoading = true;
    _prefabManager->Get("BUTTON - FIRSTATTEMPT", false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, mediatorClass](shell::PrefabResult& result) {
                        // Cleared before any of the checks, so whichever way the callback ends, a
                        // later activation can load again.
                        _isFirstAttemptLoading = false;
                        const Handle<MainHUDBottomPanelView> view = Target();
                        if (!view || _firstAttemptPanelMediator) return;
                        if (!result.Asset<Template>()) {
                            Console::Error("The map's bottom bar has no first-attempt button: {}", result.Error());
                            return;
                        }
                        SceneObject& object = result.Instantiate();
                        // The view remembers the object here, which is how
                        // `TryHideFirstAttemptIcon` can later switch it off through
                        // `RemoveFirstAttempt`.
                        view->AddFirstAttempt(object);
                        Component* panel = mediatorClass->View.FindOn(object);
                        auto mediator = mediatorClass->Mediator.CreateInstance(*_injector).Share<ui::BaseHudMediator>();
                        if (!panel || !mediator) {
                            Console::Error("The first-attempt button lacks its view");
                            return;
                        }
                        _injector->Inject(*mediator);
                        mediator->SetTarget(Handle<Component>(*panel));
                        mediator->Mediate();
                        _links->Link(UILinkKey::BaseHudBottomPanel_FirstAttempt, *panel);
                        // Stored once the mediator is fully set up. Until then the other methods
                        // see an empty pointer and do not show, hide or unmediate a half-built
                        // button.
                        _firstAttemptPanelMediator = mediator;
                        if (_isShown) mediator->Show();
                    }});
}

// The new status is read from the manager rather than passed in, so the handler acts on the state
// at the time of the call.
void MainHUDBottomPanelMediator::OnIconStatusChange() {
    if (_firstAttemptManager->IsIconActive()) {
        TryShowFirstAttemptIcon();
    } else {
        TryHideFirstAttemptIcon();
    }
}

void MainHUDBottomPanelMediator::TryShowFirstAttemptIcon() {
    if (_firstAttemptPanelMediator) {
        _firstAttemptPanelMediator->Show();
    } else {
        LoadFirstAttempt();  // It shows itself once it is there, while the bar shows.
    }
}

void MainHUDBottomPanelMediator::TryHideFirstAttemptIcon() {
    if (!_firstAttemptPanelMediator) return;
    // The mediator is hidden and the object switched off while the mediator is still active;
    // `UnMediate` follows, and the pointer is released last.
    _firstAttemptPanelMediator->Hide();
    if (const Handle<MainHUDBottomPanelView> view = Target()) view->RemoveFirstAttempt();
    _firstAttemptPanelMediator->UnMediate();
    // A later activation builds the button again rather than showing one that is switched off.
    _firstAttemptPanelMediator.reset();
}

// The flag is set even when no panel has loaded yet. If `Show` comes before the play button's
// prefab, the null check skips that button, and the callback in `Load` finds the flag set and
// shows it.
void MainHUDBottomPanelMediator::Show() {
    _isShown = true;
    if (const Handle<MainHUDBottomPanelView> view = Target()) view->Show();
    if (_teamPanelMediator) _teamPanelMediator->Show();
    if (_playPanelMediator) _playPanelMediator->Show();
    if (_firstAttemptPanelMediator) _firstAttemptPanelMediator->Show();
}

// Clearing the flag matters for prefabs still on their way: a panel that arrives after this is
// built but not shown.
void MainHUDBottomPanelMediator::Hide() {
    _isShown = false;
    if (const Handle<MainHUDBottomPanelView> view = Target()) view->Hide();
    if (_teamPanelMediator) _teamPanelMediator->Hide();
    if (_playPanelMediator) _playPanelMediator->Hide();
    if (_firstAttemptPanelMediator) _firstAttemptPanelMediator->Hide();
}

// Each panel is unmediated before its pointer is released, so that it can drop its own handlers.
// The pointers are then emptied because the callbacks take a filled one to mean that the panel
// exists, which would stop a later `Mediate` from building it again.
void MainHUDBottomPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    _firstAttemptManager->OnIconStatusChange.RemoveAll(this);
    if (_playPanelMediator) _playPanelMediator->UnMediate();
    if (_teamPanelMediator) _teamPanelMediator->UnMediate();
    if (_firstAttemptPanelMediator) _firstAttemptPanelMediator->UnMediate();
    _playPanelMediator.reset();
    _teamPanelMediator.reset();
    _firstAttemptPanelMediator.reset();
}

// All three containers are required, so the place functions of the top bar can count on them,
// unlike the bottom bar's optional first-attempt container.
void MainHUDTopPanelView::Describe(Fields<MainHUDTopPanelView>& f) {
    f.Base<HUDPanelBaseView>();
    f("settingsContainer", &MainHUDTopPanelView::_settingsContainer).Required();
    f("lifeContainer", &MainHUDTopPanelView::_lifeContainer).Required();
    f("coinsContainer", &MainHUDTopPanelView::_coinsContainer).Required();
}

void MainHUDView::Describe(Fields<MainHUDView>& f) {
    f.Base<BaseHUDContainerView>();
    // Not marked as required, so a HUD view may come without this object.
    f("iphoneX", &MainHUDView::_iphoneX);
}

// The top bar's counterpart of the bottom bar's `Load`. It differs in the view type that the place
// function belongs to and in the bar's name in the log. Here too the mediator must be a member,
// since the callback writes to it through a reference.
template <class TView, class TMediator>
void MainHUDTopPanelMediator::Load(const std::string& name, void (MainHUDTopPanelView::*place)(SceneObject&),
                                   std::shared_ptr<TMediator>& mediator, ui::UILinkKey key) {
    _prefabManager->Get(name, false, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, name, place, &mediator, key](shell::PrefabResult& result) {
                        const Handle<MainHUDTopPanelView> bar = Target();
                        // A result that finds no bar, or a slot already filled, is dropped before
                        // anything is instantiated.
                        if (!bar || mediator) return;
                        const auto put = [&](SceneObject& object) { ((*bar).*place)(object); };
                        if (!MediatePanel<TView>(result, "top", name, put, mediator, *_injector, *_links, key)) return;
                        if (_isShown) mediator->Show();
                    }});
}

void MainHUDTopPanelMediator::Mediate() {
    HudMediator::Mediate();
    // The three requests are handled separately: one that fails logs its reason and leaves the
    // other two panels unaffected.
    Load<LifePanelView>("LIVE - PANEL", &MainHUDTopPanelView::AddLife, _lifePanelMediator,
                        ui::UILinkKey::BaseHudTopPanel_Lives);
    // The coins link themselves when they are shown.
    Load<CoinsPanelView>("COINS - PANEL", &MainHUDTopPanelView::AddCoins, _coinsPanelMediator, ui::UILinkKey::None);
    Load<SettingsPanelView>("BUTTON - SETTINGS", &MainHUDTopPanelView::AddSettings, _settingsPanelMediator,
                            ui::UILinkKey::BaseHudTopPanel_Settings);
}

void MainHUDTopPanelMediator::Show() {
    _isShown = true;
    if (const Handle<MainHUDTopPanelView> view = Target()) view->Show();
    if (_settingsPanelMediator) _settingsPanelMediator->Show();
    if (_coinsPanelMediator) _coinsPanelMediator->Show();
}

void MainHUDTopPanelMediator::Hide() {
    _isShown = false;
    if (const Handle<MainHUDTopPanelView> view = Target()) view->Hide();
    if (_settingsPanelMediator) _settingsPanelMediator->Hide();
    if (_coinsPanelMediator) _coinsPanelMediator->Hide();
}

// Unmediates whichever panels were built and empties all three slots, so that a new `Mediate` can
// fill them again.
void MainHUDTopPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    if (_settingsPanelMediator) _settingsPanelMediator->UnMediate();
    if (_coinsPanelMediator) _coinsPanelMediator->UnMediate();
    if (_lifePanelMediator) _lifePanelMediator->UnMediate();
    _settingsPanelMediator.reset();
    _coinsPanelMediator.reset();
    _lifePanelMediator.reset();
}

// The bars are bound once the initial flow's levels are completed, or already on the last level of
// that flow. On an earlier level both tests fail and the map has none of the four bars.
void MainHUDMediator::MediateSubElements() {
    if (!_initialFlowManager->IsCompletedInitialFlowLevels() && !_initialFlowManager->IsLastLevelOfInitialFlow())
        return;
    BindViewToMediator<MainHUDLeftPanelView, MainHUDLeftPanelMediator>();
    BindViewToMediator<MainHUDRightPanelView, MainHUDRightPanelMediator>();
    BindViewToMediator<MainHUDTopPanelView, MainHUDTopPanelMediator>();
    BindViewToMediator<MainHUDBottomPanelView, MainHUDBottomPanelMediator>();
}

void MainHUDMediator::Mediate() {
    BaseHUDContainerMediator::Mediate();
    Target()->SetNotchVisible(_gameManager->HasNotch());
    // Paired with the `RemoveAll` in `UnMediate`; without it the back key would still reach this
    // mediator after the map's HUD is gone.
    _exitManager->ESCAPE_PRESSED.Add(this, &MainHUDMediator::Escape);
    // Asks for the banner to be off as soon as the map's HUD starts.
    _adsManager->ShowBanner(false);
}

void MainHUDMediator::UnMediate() {
    BaseHUDContainerMediator::UnMediate();
    _exitManager->ESCAPE_PRESSED.RemoveAll(this);
}

void MainHUDMediator::Escape() {
    // A dialog over the map takes the back key itself; the quit window would only wait behind it.
    if (_gameManager->StateIsBusy() || _windowsManager->TotalOpened() > 0) return;
    // Reached when the game is not busy and no window is open. With one window open, `TotalOpened`
    // is 1 and the key press is left alone.
    _windowsManager->Open(ui::WindowId::QUIT);
}

}  // namespace hv::map

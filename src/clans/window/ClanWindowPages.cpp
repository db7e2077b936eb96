/*
 * The popup switches between two areas, a strip of tabs and a holder for big pages. Show makes it
 * the open popup of this run, lends its bridge to the hub and picks the first page: more lives,
 * the create or edit command, or a waiting page while connection and registration are checked.
 * Strips choose a tab and tabs choose a page in the same way, hiding what does not match before
 * showing what does. Code elsewhere in the window finds the popup through Instance(), which is
 * null while none is open, so its result needs a test.
 */
#include "clans/window/ClanWindowPages.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanCharacters.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/net/ClanTransport.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "clans/window/PendingNameAction.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClanTabBase, "UIClanTab");
HV_COMPONENT(UIClanTabBigPages);
HV_COMPONENT(UIClanTabHolderBase, "UIClanTabHolder");
HV_COMPONENT(UIClanItemIndex);
HV_COMPONENT(UIClanCurrentDayField);
HV_COMPONENT(ClanSystemPopup);

namespace {

/// The window of this run.
struct WindowRun {
    // Set when a popup starts or shows, and emptied when that same popup closes or is destroyed.
    Handle<ClanSystemPopup> open;
    // Raised by ShowTabTeamWithTimeAlert and lowered by the first TakeTimeAlertOnTeamTab after it.
    bool timeAlertOnTeamTab = false;
    // Gates the player selection, the player's name on the window and the messages that explain
    // failures.
    bool isDebug = false;
};
PerRun<WindowRun> run;

/// Enrolled by the commands before `main`; constant-initialised, so that nothing set up later undoes the enrolment.
ClanSystemPopup::Command showCreateOrEditClan = nullptr;

/// Forgets the window of this run when it is `popup`; after the run has ended there is none to forget.
void ForgetOpen(const ClanSystemPopup* popup) {
    // The comparison matters once a second popup has opened: the late close or destruction of the
    // first then leaves the newer handle in place.
    if (WindowRun* current = run.IfCreated(); current && current->open.Get() == popup) current->open = nullptr;
}

constexpr std::pair<std::string_view, ClanTabId> TabNames[] = {
    {"Team", ClanTabId::Team},
    {"Leaders", ClanTabId::Leaders},
    {"Friends", ClanTabId::Friends},
    {"Top100Clans", ClanTabId::Top100Clans},
    {"Top100Players", ClanTabId::Top100Players},
    {"BigPages", ClanTabId::BigPages},
};

// Counts UTF-16 units, in which a character above U+FFFF takes two. The letter "a" followed by
// U+1F600 gives 1 + 2 = 3.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char32_t c : unicode::Decode(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

// The match is exact, case included: "Team" gives ClanTabId::Team, while "team" gives None.
ClanTabId ClanTabIdFromName(std::string_view name) {
    for (const auto& [text, id] : TabNames) {
        if (text == name) return id;
    }
    return ClanTabId::None;
}

// Gives the name that Report sends to analytics. The team tab has two, depending on whether the
// clan system has started. BigPages and None give an empty string, which Report skips.
std::string ClanTabScreenName(ClanTabId tab, bool clanSystemOpen) {
    switch (tab) {
        case ClanTabId::Friends: return "Friends";
        case ClanTabId::Leaders: return "Leaders";
        case ClanTabId::Team: return clanSystemOpen ? "TeamMain" : "pre-Community";
        case ClanTabId::Top100Clans: return "TeamLeaders";
        case ClanTabId::Top100Players: return "Players";
        default: return {};
    }
}

// --- Pages

void UIClanPageBase::Show(const ModelPtr& model) {
    // Activated before OnShow, so that a page which navigates away or hides itself from there has
    // the last word. Activating it afterwards would bring it back.
    Object().SetActive(true);
    OnShow(model);
}

void UIClanPageBase::Hide() { Object().SetActive(false); }

// Unless a page overrides this, closing it uncovers the tabs without changing which of them is
// selected.
void UIClanPageBase::OnClickClose() {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowTabHolder();
}

// --- Tabs

void UIClanTabBase::Describe(Fields<UIClanTabBase>& f) {
    f("caption", &UIClanTabBase::_textCaption);
    f("pages", &UIClanTabBase::_prototypeList);
    f("toggle", &UIClanTabBase::_toggle);
    f("tab", &UIClanTabBase::_tabName);
}

void UIClanTabBase::Init() {
    if (IsInit) return;
    // Set before the pages are built, so that a nested call to Init returns at once rather than
    // building them a second time.
    IsInit = true;
    _pageList.clear();
    for (const Template& prototype : _prototypeList) {
        if (!prototype) continue;
        // The copy starts inactive and learns its tab through Init below; it becomes active only
        // when a Show picks it.
        SceneObject& made = prototype.InstantiateInactive(&Object());
        auto* page = made.GetComponent<UIClanPageBase>();
        if (!page) {
            DebugLogger::LogError("The clan tab " + _tabName + " lists a page without a page component",
                                  LogTags::Windows);
            // Without a page component, nothing in this tab would ever show, hide or list the
            // copy.
            made.Destroy();
            continue;
        }
        page->Init(*this);
        _pageList.emplace_back(page);
    }
}

void UIClanTabBase::Show() {
    Init();
    Object().SetActive(true);
    if (_textCaption) _textCaption->SetVerticalAlign(VerticalAlign::Top);
    // Set without notifying, because the toggle's handler calls the strip's Show, which would show
    // this same tab again.
    if (_toggle) _toggle->SetIsOnWithoutNotify(true);
    OnShow();
}

void UIClanTabBase::Hide() {
    Object().SetActive(false);
    if (_textCaption) _textCaption->SetVerticalAlign(VerticalAlign::Bottom);
}

void UIClanTabBase::OnShow() {
    Init();
    // A tab that holds a strip of tabs of its own shows that strip's tab.
    if (_pageList.empty()) {
        for (SceneObject* child : Object().Children()) {
            if (auto* strip = child->GetComponent<UIClanTabHolderBase>()) strip->ShowCurrent();
        }
        return;
    }
    if (!_pageList.empty()) {
        // By default a tab starts over on its first page each time it is shown, whichever page was
        // up before, and hands that page a null model.
        const UIClanPageBase* first = _pageList.front().Get();
        ShowPageWhere([first](UIClanPageBase& page) { return &page == first; }, {});
    }
}

bool UIClanTabBase::IsShown() const { return Object().ActiveSelf(); }

void UIClanTabBase::SetCaption(std::string text) {
    if (_textCaption) _textCaption->SetText(std::move(text));
}

// Works in two passes, so that the old page is hidden before the new one's OnShow runs. The
// predicate is asked in both passes and must give the same answer for a page each time. If it fits
// no page, all the pages end up hidden.
void UIClanTabBase::ShowPageWhere(const std::function<bool(UIClanPageBase&)>& match, const ModelPtr& model) {
    Init();
    // A page may navigate from its OnShow, which can hide or show pages of this list.
    const std::vector<Handle<UIClanPageBase>> pages = _pageList;
    for (const Handle<UIClanPageBase>& page : pages) {
        if (page && !match(*page)) page->Hide();
    }
    for (const Handle<UIClanPageBase>& page : pages) {
        if (page && match(*page)) page->Show(model);
    }
}

void UIClanTabBigPages::OnClickButtonBack() {
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (!popup) return;
    if (CSClanManager* hub = CSClanManager::Instance()) hub->ClearCachedNewClan();
    popup->SetCaptionCommunity();
    // Once the team tab has been shown in this opening, the tabs return as they were left.
    // Otherwise the window went straight to a big page and no tab has been chosen yet, so
    // ShowTabTeam chooses one.
    if (popup->IsTabTeamShowed) {
        popup->ShowTabHolder();
    } else {
        popup->ShowTabTeam();
    }
}

// --- Strips of tabs

void UIClanTabHolderBase::Describe(Fields<UIClanTabHolderBase>& f) { f("tabs", &UIClanTabHolderBase::_tabList); }

void UIClanTabHolderBase::Start() {
    for (const Handle<UIClanTabBase>& tab : _tabList) {
        if (!tab) continue;
        if (auto* localized = dynamic_cast<UIClanTabLocalized*>(tab.Get())) localized->Localize();
        if (const Handle<Toggle>& toggle = tab->TabToggle()) {
            const ClanTabId id = tab->Id();
            toggle->onValueChanged.Add(this, [this, id](bool isOn) {
                // Only the toggle that turns on acts. Going from Team to Leaders, the "off" of
                // Team is ignored and the "on" of Leaders shows that tab and hides the others.
                if (isOn) Show(id);
            });
        }
    }
}

void UIClanTabHolderBase::OnDestroy() {
    for (const Handle<UIClanTabBase>& tab : _tabList) {
        // The handlers hold a plain pointer to this strip, so they must come off the toggles
        // before it is gone.
        if (tab && tab->TabToggle()) tab->TabToggle()->onValueChanged.RemoveAll(this);
    }
}

void UIClanTabHolderBase::Show(ClanTabId id) {
    ShowWhere([id](UIClanTabBase& tab) { return tab.Id() == id; });
}

void UIClanTabHolderBase::ShowWhere(const std::function<bool(UIClanTabBase&)>& match) {
    // The loops run over a copy, so that a change to the list made while a tab is being shown
    // cannot upset them.
    const std::vector<Handle<UIClanTabBase>> tabs = _tabList;
    for (const Handle<UIClanTabBase>& tab : tabs) {
        if (tab && !match(*tab)) tab->Hide();
    }
    for (const Handle<UIClanTabBase>& tab : tabs) {
        if (!tab || !match(*tab)) continue;
        // Reported before Show, so that if the tab's page moves on to another tab, the names are
        // sent in the order of the visits.
        Report(*tab);
        tab->Show();
    }
}

void UIClanTabHolderBase::Report(const UIClanTabBase& tab) {
    CSClanManager* hub = CSClanManager::Instance();
    const std::string name = ClanTabScreenName(tab.Id(), hub && hub->ClanSystemStart());
    // Repeats in a row are sent once: Leaders, Leaders, Friends, Leaders gives three reports. The
    // "pre-Community" name is neither sent nor remembered, so Leaders, pre-Community, Leaders
    // gives one.
    if (name.empty() || name == "pre-Community" || name == _cachedWindowOpenName) return;
    _cachedWindowOpenName = name;
    ClanSystemPopup* popup = ClanSystemPopup::Instance();
    if (popup && popup->Services.analytics) popup->Services.analytics->ClanSystemWindowOpen(name);
}

// Shows afresh the first tab in the list that is marked active, or the strip's first tab when none
// is. IsShown reads the tab's own flag, so the choice survives while a parent is hidden.
void UIClanTabHolderBase::ShowCurrent() {
    for (const Handle<UIClanTabBase>& tab : _tabList) {
        if (tab && tab->IsShown()) return Show(tab->Id());
    }
    if (!_tabList.empty() && _tabList.front()) Show(_tabList.front()->Id());
}

void UIClanTabHolderBase::HideAll() {
    for (const Handle<UIClanTabBase>& tab : _tabList) {
        if (tab) tab->Hide();
    }
}

UIClanTabBase* UIClanTabHolderBase::Tab(ClanTabId id) const {
    for (const Handle<UIClanTabBase>& tab : _tabList) {
        if (tab && tab->Id() == id) return tab.Get();
    }
    return nullptr;
}

// --- Row widgets

void UIClanItemIndex::Describe(Fields<UIClanItemIndex>& f) {
    f("text", &UIClanItemIndex::_text).Required();
    f("back", &UIClanItemIndex::_imgBack);
}

void UIClanItemIndex::Init(int index) {
    _text->SetText(std::to_string(index));
    if (_imgBack) _imgBack->Object().SetActive(false);
}

void UIClanCurrentDayField::Describe(Fields<UIClanCurrentDayField>& f) {
    f("caption", &UIClanCurrentDayField::_textCaption).Required();
    f("value", &UIClanCurrentDayField::_textValue).Required();
}

void UIClanCurrentDayField::Init(int level) {
    CSClanManager* hub = CSClanManager::Instance();
    _textCaption->SetText(hub ? texts::Localize("TXT_LEVEL", game::LocalesCategory::Teams) : "");
    _textValue->SetText(texts::NumberToString(level));
}

// --- The root

void ClanSystemPopup::Describe(Fields<ClanSystemPopup>& f) {
    // The caption, the top panel, the two holders and the team strip are used further down without
    // a null test, so they have to stay required. The optional labels and buttons are tested
    // before each use.
    f("playerName", &ClanSystemPopup::_textPlayerName);
    f("caption", &ClanSystemPopup::_textCaption).Required();
    f("version", &ClanSystemPopup::_textVersion);
    f("teamLeadersTabHolder", &ClanSystemPopup::_teamLeadersTabHolder).Required();
    f("hintHolder", &ClanSystemPopup::_hintHolder);
    f("tabPageHolder", &ClanSystemPopup::_tabPageHolder).Required();
    f("bigPageHolder", &ClanSystemPopup::_bigPageHolder).Required();
    f("topPanel", &ClanSystemPopup::_topPanel).Required();
    f("buttonBack", &ClanSystemPopup::_buttonBack);
    f("buttonTest", &ClanSystemPopup::_buttonTest);
    f("buttonSelectPlayer", &ClanSystemPopup::_buttonSelectPlayer);
    f("timeAlertIcon", &ClanSystemPopup::_timeAlertIcon);
    f("tabBigPages", &ClanSystemPopup::_tabBigPages).Required();
    f("tabFriends", &ClanSystemPopup::_tabFriends);
    f("playerIconTemplate", &ClanSystemPopup::_playerIconTemplate);
    f("itemIndexTemplate", &ClanSystemPopup::_itemIndexTemplate);
    f("currentDayTemplate", &ClanSystemPopup::_currentDayTemplate);
    f("currentDayOutlineTemplate", &ClanSystemPopup::_currentDayOutlineTemplate);
    f("buttonPopUpTemplate", &ClanSystemPopup::_buttonPopUpTemplate);
    f("buttonPopUpTemplateSmall", &ClanSystemPopup::_buttonPopUpTemplateSmall);
    f("twoButtonsPopUpTemplate", &ClanSystemPopup::_twoButtonsPopUpTemplate);
    f("fade", &ClanSystemPopup::_fadeGo);
    f("itemIndexSprites", &ClanSystemPopup::_itemIndexSprites);
    f("spriteItemSelected", &ClanSystemPopup::_spriteItemSelected);
}

ClanSystemPopup* ClanSystemPopup::Instance() {
    // Asks with IfCreated, so that a mere query never creates the run's record.
    WindowRun* current = run.IfCreated();
    return current ? current->open.Get() : nullptr;
}

// Reads and clears the flag in one step, so that one request leads to one alert; the next call
// gives false until the flag is raised again.
bool ClanSystemPopup::TakeTimeAlertOnTeamTab() { return std::exchange(run->timeAlertOnTeamTab, false); }

// Returns a value so that the call can initialise a static variable, which is how it gets to run
// before `main`. A later enrolment replaces the earlier one.
bool ClanSystemPopup::EnrolShowCreateOrEditClan(Command command) {
    showCreateOrEditClan = command;
    return true;
}

ClanSystemPopup::Command ClanSystemPopup::ShowCreateOrEditClanCommand() { return showCreateOrEditClan; }

bool ClanSystemPopup::IsDebug() { return run->isDebug; }

void ClanSystemPopup::SetDebug(bool debug) { run->isDebug = debug; }

// The callback belongs to the opening in which it was made: an error that arrives after the window
// has closed and opened again is not shown in the new opening. The debug flag and the popup are
// looked up when the error arrives, not when the callback is made.
std::function<void(const CSResponseError&)> ClanSystemPopup::TellTestersWhyItFailed() {
    const ClanSystemPopup* asking = Instance();
    const Liveness opening = asking ? asking->WhileOpenLife() : Liveness::Forever();
    return [opening](const CSResponseError& error) {
        if (!opening.IsAlive() || !IsDebug()) return;
        if (ClanSystemPopup* open = Instance()) open->ShowMessage(error.Message);
    };
}

void ClanSystemPopup::Awake() {
    if (_buttonBack) {
        _buttonBack->onClick.Add(this, [this] {
            if (_tabBigPages) _tabBigPages->OnClickButtonBack();
        });
    }
    if (_buttonSelectPlayer) _buttonSelectPlayer->onClick.Add(this, [this] { OnClickSelectPlayer(0); });
}

// Runs from both Start and Show, so that the popup is registered whichever comes first; running it
// again sets the same values.
void ClanSystemPopup::BecomeOpen() {
    run->open = this;
    if (CSClanManager* hub = CSClanManager::Instance()) hub->SetWindow(&_bridge);
}

void ClanSystemPopup::Forget() {
    ForgetOpen(this);
    if (CSClanManager* hub = CSClanManager::Instance()) hub->TakeBackWindow(_bridge);
}

void ClanSystemPopup::Start() {
    BecomeOpen();
    if (_hintHolder) _hintHolder->Object().SetActive(true);
}

void ClanSystemPopup::OnDestroy() { Forget(); }

void ClanSystemPopup::Update() {
    if (CSClanManager* hub = CSClanManager::Instance()) hub->Requests().Manager().Sweep();
}

void ClanSystemPopup::Closed() {
    // Renewed first, so that replies still on their way to this opening find it over.
    _opening.Renew();
    for (UIClanTabBase* tab : AllTabs()) {
        for (const Handle<UIClanPageBase>& page : tab->Pages()) {
            if (page) page->OnWindowClose();
        }
    }
    // Comes last, so that the pages can still reach the popup through Instance() while they handle
    // the close.
    Forget();
}

// The big pages' tab is added by itself and skipped in the search, so it is listed once whether or
// not it lies below this object. Inactive tabs count too, since a hidden tab also has pages that
// must hear of the window's opening and close.
std::vector<UIClanTabBase*> ClanSystemPopup::AllTabs() const {
    std::vector<UIClanTabBase*> tabs;
    if (_tabBigPages) tabs.push_back(_tabBigPages.Get());
    for (UIClanTabBase* tab : Object().GetComponentsInChildren<UIClanTabBase>(Inactive::Include)) {
        if (tab != _tabBigPages.Get()) tabs.push_back(tab);
    }
    return tabs;
}

void ClanSystemPopup::Show() {
    BecomeOpen();
    if (_textVersion) _textVersion->SetText("");
    if (_buttonTest) _buttonTest->SetActive(false);
    if (_buttonSelectPlayer) _buttonSelectPlayer->Object().SetActive(IsDebug());
    if (_hintHolder) _hintHolder->Clear();
    CSClanManager* hub = CSClanManager::Instance();
    // Without a hub the popup still counts as open, but no page is chosen.
    if (!hub) return;
    hub->Requests().ClearFBCache();
    hub->Team().SetPlayerInit(false);
    IsTabTeamShowed = false;
    for (UIClanTabBase* tab : AllTabs()) {
        for (const Handle<UIClanPageBase>& page : tab->Pages()) {
            if (page) page->OnWindowOpen();
        }
    }
    // More lives wins over the create or edit request and leaves that one set for a later opening.
    // Both go ahead without the connection check below.
    if (hub->ShowMoreLives()) {
        ShowPageOfRole(ClanPageRole::MoreLives, {}, true, false, true);
        return;
    }
    if (hub->LivesAndCoins().ShowCreateOrEditClan()) {
        // Cleared before the command runs, so that one request opens the page once; it is used up
        // even when no command is enrolled.
        hub->LivesAndCoins().SetShowCreateOrEditClan(false);
        // A program without the commands opens on the team tab instead.
        if (showCreateOrEditClan) {
            showCreateOrEditClan();
            return;
        }
    }
    // Put up before the check starts, so that an answer given at once replaces the waiting page
    // instead of being replaced by it.
    ShowWaiting();
    hub->CheckConnection([this] { StartRegistration(); }, [this] { ShowNoConnection(); });
}

void ClanSystemPopup::StartRegistration() {
    CSClanManager* hub = CSClanManager::Instance();
    SetCaptionCommunity();
    // Both answers are tied to this opening, so one that comes after the window has closed changes
    // nothing.
    hub->CheckRegistration(WhileOpen([this] {
                               // Show set this to false. It is true again before the team tab is
                               // shown, so the tab's pages already find the player registered.
                               if (CSClanManager* clanHub = CSClanManager::Instance())
                                   clanHub->Team().SetPlayerInit(true);
                               ShowTabTeam();
                               PendingNameAction::Reset();
                           }),
                           WhileOpen([this](const CSResponseError&) { ShowNoConnection(); }));
}

void ClanSystemPopup::PrepareBigPage(bool showTopPanel, bool showButtonBack, bool fadeEnable) {
    ShowTopPanel(showTopPanel);
    ShowButtonBack(showButtonBack);
    if (_fadeGo) _fadeGo->SetActive(fadeEnable);
    _bigPageHolder->SetActive(true);
    if (_tabBigPages) _tabBigPages->Show();
}

void ClanSystemPopup::ShowNoConnection() {
    SetCaptionKey("TITLE_NOINTERNET_CONNECTION", game::LocalesCategory::UI);
    ShowPage<UIClanPageNoConnection>({}, true, false, true);
}

void ClanSystemPopup::ShowWaiting() {
    // The tabs stay hidden while waiting; ShowTabTeam brings them back after registration.
    _tabPageHolder->SetActive(false);
    ShowPage<UIClanPageTimeAlert>({}, true, false, false);
}

// Undoes what a big page changed around itself: the caption, the top panel, the back button and
// the holders. It does not select a tab, so a caller that needs a certain one must show it, as
// ShowTabTeam does.
void ClanSystemPopup::ShowTabHolder() {
    SetCaptionCommunity();
    ShowTopPanel(true);
    ShowButtonBack(false);
    _tabPageHolder->SetActive(true);
    _bigPageHolder->SetActive(false);
}

void ClanSystemPopup::ShowTabTeam() {
    // Set before the tab is shown, so that a big page opened by the tab at once already finds its
    // way back to the tabs.
    IsTabTeamShowed = true;
    ShowTabHolder();
    _teamLeadersTabHolder->Show(ClanTabId::Team);
}

void ClanSystemPopup::ShowTabTeamWithTimeAlert() {
    // Raised before the tab is shown, because its pages run inside that call and would otherwise
    // miss the flag.
    run->timeAlertOnTeamTab = true;
    ShowTabTeam();
}

void ClanSystemPopup::ShowClanDetail(const ClanPtr& clan) {
    ShowPageOfRole(ClanPageRole::ClanDetail, clan, true, true, true);
}

void ClanSystemPopup::ShowCreateOrEditClan(const ClanPtr& clan) {
    ShowPageOfRole(ClanPageRole::CreateOrEditClan, clan, true, true, true);
}

void ClanSystemPopup::ShowChoosePlayerName() { ShowPageOfRole(ClanPageRole::ChoosePlayerName, {}, false, false, true); }

void ClanSystemPopup::ShowMoreLives() { ShowPageOfRole(ClanPageRole::MoreLives, {}, true, false, true); }

void ClanSystemPopup::ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) {
    ShowPageOfRole(ClanPageRole::JumpToClan, model, false, false, true);
}

void ClanSystemPopup::ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    ShowPageOfRole(ClanPageRole::LeaveClanConfirm, model, false, false, true);
}

void ClanSystemPopup::ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    ShowPageOfRole(ClanPageRole::KickPlayerConfirm, model, false, false, true);
}

void ClanSystemPopup::ShowViewTeamButton(const std::string& label, bool, std::function<void()> onClick) {
    SceneObject* root = PopUpRoot();
    if (!root) return;
    // The label only decides between the small and the large template; the button itself is given
    // the "BTN_VIEW_TEAM" key.
    SceneObject& button = GetButtonPopUpTemplate(label).Instantiate(root);
    button.SetActive(true);
    button.RequireComponent<UIClanPopUpButton>().Init(std::move(onClick), "BTN_VIEW_TEAM",
                                                      UIClanPopUpButton::BackgroundType::Green, true);
}

// Acts as a press of the back button, and only when the player could press it: a big page is up
// and the button is switched on. False leaves the press to the caller.
bool ClanSystemPopup::GoBack() {
    if (!IsActiveBigPanel() || !_buttonBack || !_buttonBack->Object().ActiveSelf() || !_tabBigPages) return false;
    _tabBigPages->OnClickButtonBack();
    return true;
}

void ClanSystemPopup::ShowTopPanel(bool show) { _topPanel->SetActive(show); }

void ClanSystemPopup::ShowButtonBack(bool show) {
    if (_buttonBack) _buttonBack->Object().SetActive(show);
}

void ClanSystemPopup::SetCaptionCommunity() { SetCaptionKey("TITLE_COMMUNITY", game::LocalesCategory::Teams); }

void ClanSystemPopup::SetCaption(std::string text) {
    // Dropping the key marks the caption as literal text, which a language change then leaves
    // alone.
    _captionKey.clear();
    _caption = text;
    _textCaption->SetText(std::move(text));
}

void ClanSystemPopup::SetCaptionKey(std::string key, game::LocalesCategory category) {
    SetCaption(Localize(key, category));
    // Stored after SetCaption, which clears the key. In the other order the caption would miss the
    // next language change.
    _captionKey = std::move(key);
    _captionCategory = category;
}

void ClanSystemPopup::OnLanguageChanged() {
    // SetCaptionKey takes the key by value, so its argument survives the clearing of _captionKey
    // on the way.
    if (!_captionKey.empty()) SetCaptionKey(std::string(_captionKey), _captionCategory);
    const SceneObject& root = Object();
    // Inactive objects are included, because a hidden tab or page must already have the new
    // language when it next appears.
    for (UIClanTabLocalized* tab : root.GetComponentsInChildren<UIClanTabLocalized>(Inactive::Include)) tab->Localize();
    for (UIClanPageLocalized* page : root.GetComponentsInChildren<UIClanPageLocalized>(Inactive::Include))
        page->Localize();
    for (UIClanLocalizedItem* item : root.GetComponentsInChildren<UIClanLocalizedItem>(Inactive::Include))
        item->Localize();
    // Runs after all the Localize calls, so that the pages' own handlers have the last word on
    // their labels.
    for (UIClanPageBase* page : root.GetComponentsInChildren<UIClanPageBase>(Inactive::Include))
        page->OnLanguageChanged();
}

const std::string& ClanSystemPopup::Caption() const { return _caption; }

void ClanSystemPopup::ShowMessage(const std::string& text, float showTime) {
    if (CSClanManager* hub = CSClanManager::Instance()) hub->ShowHintMessage(text, showTime);
}

void ClanSystemPopup::ShowMessageAt(const std::string& text, SceneObject& target, float showTime) {
    if (CSClanManager* hub = CSClanManager::Instance()) hub->ShowHintMessage(text, showTime, PointOver(target));
}

// Gives no point for a target that has no rectangle or is not visible in the hierarchy;
// ShowMessageAt then passes the hub an empty position.
std::optional<Vec2> ClanSystemPopup::PointOver(SceneObject& target) {
    if (!target.FindRectTransform() || !target.ActiveInHierarchy()) return std::nullopt;
    const Rect bounds = target.GetRectTransform().WorldBounds();
    // Takes the middle of the edge with the greatest y: bounds from x 100 to 300 and y 20 to 50
    // give the world point (200, 50).
    return Canvas::WorldToScreen(target, Vec2(bounds.Center().x, bounds.Max().y));
}

std::string ClanSystemPopup::Localize(std::string_view key, game::LocalesCategory category) const {
    CSClanManager* hub = CSClanManager::Instance();
    // Without a hub the key itself serves as the text.
    return hub ? texts::Localize(key, category) : std::string(key);
}

bool ClanSystemPopup::IsSmallPopUpCaption(std::string_view text) {
    // The limit itself is already too long: a text of exactly MAX_TEXT_SIZE_SMALL_POPUP_BUTTON
    // units takes the large template.
    return Utf16Length(text) < MAX_TEXT_SIZE_SMALL_POPUP_BUTTON;
}

const Template& ClanSystemPopup::GetButtonPopUpTemplate(std::string_view text) const {
    return IsSmallPopUpCaption(text) ? _buttonPopUpTemplateSmall : _buttonPopUpTemplate;
}

std::string ClanSystemPopup::GetClanIcon(int index) const {
    CSClanManager* hub = CSClanManager::Instance();
    return hub ? hub->GetClanIcon(index) : std::string();
}

std::string ClanSystemPopup::GetItemIndexIcon(int index) const {
    // With three sprites, indexes 0 to 2 give a name, while -1 and 3 give an empty string.
    if (index < 0 || index >= static_cast<int>(_itemIndexSprites.size())) return {};
    return _itemIndexSprites[index];
}

void ClanSystemPopup::SetPlayerName(std::string_view name) {
    if (!_textPlayerName) return;
    const bool shown = name != DEFAULT_PLAYER_NAME && IsDebug();
    // When the name is not to be shown the label is emptied, so that an earlier name does not stay
    // on it.
    _textPlayerName->SetText(shown ? DisplayName(name) : std::string());
}

void ClanSystemPopup::OnClickSelectPlayer(int) { OnClickTest(); }

void ClanSystemPopup::OnClickTest() {
    // Tested again here, because Show sets the button's visibility only at the opening and the
    // debug flag may change after that.
    if (IsDebug()) ShowPageOfRole(ClanPageRole::SelectPlayer, {}, true, true, true);
}

bool ClanSystemPopup::IsActiveBigPanel() const { return _bigPageHolder && _bigPageHolder->ActiveSelf(); }

// Returns the character to keep it, or 0 to drop it. A 0 that comes in passes through without a
// message.
char32_t ClanSystemPopup::InputValidateChat(char32_t c, SceneObject* field) {
    if (c == 0 || ClanCharacters::IsAllowedInChat(c)) return c;
    // The field says what it takes rather than drop a character without a word.
    if (ClanSystemPopup* popup = Instance()) popup->ShowFieldRefusal("TXT_CHAT_NOT_SUPPORT", field);
    return 0;
}

void ClanSystemPopup::ShowFieldRefusal(std::string_view key, SceneObject* field) {
    const std::string text = Localize(key, game::LocalesCategory::Teams);
    if (field) {
        ShowMessageAt(text, *field);
    } else {
        ShowMessage(text);
    }
}

char32_t ClanSystemPopup::InputValidateClanName(char32_t c, SceneObject* field) {
    // The range test has to come before the cast to char. Without it a wider character could lose
    // its high bits and pass for a permitted one: U+0141 cut to one byte is 0x41, the letter "A".
    if (c == 0 || (c < 0x80 && std::string_view(CLAN_NAME_FILTER).find(static_cast<char>(c)) != std::string_view::npos))
        return c;
    ShowFieldRefusal("TXT_NOT_SUPPORT", field);
    return 0;
}

}  // namespace hv::clans

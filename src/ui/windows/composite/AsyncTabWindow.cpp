/*
 * Runs a window whose tabs are loaded as they are chosen. The view turns a toggle's change into
 * SELECT_TAB with the toggle's index. The mediator's SetTab then drops a load in progress, hides
 * the old tab and shows the new one, or loads its prefab first and continues in OnTabLoaded.
 * UnMediate clears the tabs' views but keeps their mediators, so a reopened window loads the
 * prefabs again and reuses the mediators.
 */
#include "ui/windows/composite/AsyncTabWindow.hpp"

#include "contracts/ui/ILocalizationManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/records/Codecs.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

HV_COMPONENT(AsyncTabItemView);
HV_COMPONENT(AsyncTabWindowView);

std::string AsyncTabItemMediator::Localize(std::string_view key) const { return _localizationManager->Get(key); }

bool AsyncTabWindowView::IsActiveTab(int tabId) const { return ToggleAt(tabId) && ToggleAt(tabId)->IsOn(); }

void AsyncTabWindowView::SetActiveTab(int tabId) {
    if (const Handle<Toggle> toggle = ToggleAt(tabId)) toggle->SetIsOn(true);
}

void AsyncTabWindowView::SetTabsTitle(const std::vector<std::string>& titles) {
    for (int index = 0; index < std::ssize(titles); ++index) SetTabTitle(index, titles[index]);
}

void AsyncTabWindowView::SetTabTitle(int index, std::string value) {
    const Handle<Toggle> toggle = ToggleAt(index);
    if (toggle) UIUtils::SetText(toggle->Object().GetComponentInChildren<Text>(Inactive::Include), std::move(value));
}

void AsyncTabWindowView::ShowHideTab(int tabId, bool value) { UIUtils::SetActive(ToggleAt(tabId), value); }

void AsyncTabWindowView::Awake() {
    for (const Handle<Toggle>& toggle : _toggles)
        UIUtils::AddToggleListener(toggle, {this, &AsyncTabWindowView::OnToggleChanged});
}

Handle<Toggle> AsyncTabWindowView::ToggleAt(int index) const {
    return index >= 0 && index < std::ssize(_toggles) ? _toggles[index] : nullptr;
}

void AsyncTabWindowView::OnToggleChanged(bool isOn) {
    // The event does not say which toggle changed, so all are scanned. When the choice moves from
    // tab 0 to tab 2, the call with false ends at once, and the call with true finds toggle 2 on
    // and reports 2.
    for (int index = 0; isOn && index < std::ssize(_toggles); ++index) {
        if (IsActiveTab(index)) SELECT_TAB.Invoke(index);
    }
}

void AsyncTabWindowView::Describe(Fields<AsyncTabWindowView>& f) {
    f.Base<ContainerWindowView>();
    f("toggles", &AsyncTabWindowView::_toggles);
}

void AsyncTabWindowMediatorBase::AddTab(int tabId, TabEntity tab) {
    if (_tabs.Find(tabId)) throw std::logic_error(fmt::format("The tab {} is registered already", tabId));
    _tabs[tabId] = std::move(tab);
}

AsyncTabWindowMediatorBase::TabEntity& AsyncTabWindowMediatorBase::Tab(int tabId) {
    if (TabEntity* tab = _tabs.Find(tabId)) return *tab;
    throw std::out_of_range(fmt::format("There is no tab {}", tabId));
}

void AsyncTabWindowMediatorBase::ShowStart() {
    ContainerWindowMediator::ShowStart();
    _isShowEnd = false;
    // NoTab lets SetTab run even for the tab that was current at the last show, and gives
    // HideCurrentTab nothing to hide.
    _currentTabId = NoTab;
    SetActiveTab(TabData() ? TabData()->TabId : 0);
    std::vector<std::string> titles;
    // Titles reach the toggles by position, not by id, so the order of _tabs has to match that of
    // the toggles, without gaps.
    for (const auto& [id, tab] : _tabs) titles.push_back(_localizationManager->Get(tab.TitleKey));
    TabsView()->SetTabsTitle(titles);
}

void AsyncTabWindowMediatorBase::ShowEnd() {
    ContainerWindowMediator::ShowEnd();
    TabsView()->SELECT_TAB.Add(this, &AsyncTabWindowMediatorBase::OnSelectTab);
    _isShowEnd = true;
    for (const auto& [id, tab] : _tabs) {
        if (tab.Mediator) tab.Mediator->ShowEnd();
    }
}

void AsyncTabWindowMediatorBase::HideEnd() {
    ContainerWindowMediator::HideEnd();
    if (_currentTabId == NoTab) _currentTabId = 0;
    StopLoading(false);
    HideCurrentTab();
    TabsView()->SELECT_TAB.RemoveAll(this);
}

void AsyncTabWindowMediatorBase::UnMediate() {
    ContainerWindowMediator::UnMediate();
    StopLoading(false);
    for (auto& [id, tab] : _tabs) {
        if (!tab.Mediator) continue;
        tab.Mediator->SELECT_TAB.RemoveAll(this);
        tab.Mediator->ACTIVE_SPINNER.RemoveAll(this);
        tab.Mediator->UnMediate();
        tab.View = nullptr;
    }
}

void AsyncTabWindowMediatorBase::Dispose() {
    ContainerWindowMediator::Dispose();
    for (const auto& [id, tab] : _tabs) {
        if (tab.Mediator) tab.Mediator->Dispose();
    }
}

void AsyncTabWindowMediatorBase::SetActiveTab(int tabId) {
    TabsView()->SetActiveTab(tabId);
    // After ShowEnd the toggle's event may already have run SetTab for this id, and this call
    // returns early. Before that the window does not listen to the toggles, so the direct call
    // does the work.
    SetTab(tabId);
}

void AsyncTabWindowMediatorBase::SetTab(int tabId, bool force) {
    if (tabId == _currentTabId && !force) return;
    // Looked up first, so that an unknown id throws before the old tab is touched. That tab is
    // hidden before _currentTabId changes, because HideCurrentTab goes by that field.
    TabEntity& tab = Tab(tabId);
    StopLoading(true);
    HideCurrentTab();
    _currentTabId = tabId;
    if (TabData()) TabData()->TabId = tabId;
    if (tab.IsReady()) return ShowTab(tab);
    const shell::PrefabResultPtr loading = _prefabManager->Get(tab.PrefabPath, false);
    // Stored before WhenDone, so that OnTabLoaded finds and clears it even if the callback runs at
    // once.
    _currentLoading = loading;
    loading->WhenDone({this, &AsyncTabWindowMediatorBase::OnTabLoaded});
}

void AsyncTabWindowMediatorBase::ShowTab(TabEntity& tab) {
    tab.View->Object().SetActive(true);
    tab.Mediator->WindowData = TabData();
    tab.Mediator->Show();
    // A tab shown earlier than this gets the call from the window's own ShowEnd.
    if (_isShowEnd) tab.Mediator->ShowEnd();
}

void AsyncTabWindowMediatorBase::HideCurrentTab() {
    RequestSpinner(false);
    const TabEntity* tab = _tabs.Find(_currentTabId);
    if (!tab || !tab->IsReady()) return;
    tab->View->Object().SetActive(false);
    tab->Mediator->Hide();
}

void AsyncTabWindowMediatorBase::StopLoading(bool giveUp) {
    const shell::PrefabResultPtr loading = std::exchange(_currentLoading, nullptr);
    if (!loading) return;
    loading->COMPLETE.RemoveAll(this);
    // SetTab passes true when another choice replaces the load; HideEnd and UnMediate pass false.
    loading->Unload(giveUp);
}

void AsyncTabWindowMediatorBase::OnTabLoaded(shell::PrefabResult& result) {
    // Holds the result to the end of the method, since `result` is only a reference. It belongs to
    // _currentTabId, because SetTab stops the previous load before changing the id.
    const shell::PrefabResultPtr loaded = std::exchange(_currentLoading, nullptr);
    result.COMPLETE.RemoveAll(this);
    const SceneObject* content = AddContent(result);
    TabEntity& tab = Tab(_currentTabId);
    tab.View = content ? content->GetComponent<AsyncTabItemView>() : nullptr;
    // The tab stays not ready, so choosing it again later starts a new load.
    if (!tab.View) return;
    if (!tab.Mediator) {
        tab.Mediator = tab.CreateMediator();
        _injector->Inject(*tab.Mediator);
    }
    tab.Mediator->WindowData = TabData();
    tab.Mediator->Mediate(*tab.View);
    tab.Mediator->SELECT_TAB.Add(this, &AsyncTabWindowMediatorBase::OnSelectTab);
    tab.Mediator->ACTIVE_SPINNER.Add(this, &AsyncTabWindowMediatorBase::OnActiveSpinner);
    ShowTab(tab);
}

void AsyncTabWindowMediatorBase::OnActiveSpinner(bool active) {
    const TabEntity* tab = _tabs.Find(_currentTabId);
    if (!tab || !tab->View) return;
    if (_showHideContentOnSpinnerChange) tab->View->Object().SetActive(!active);
    RequestSpinner(active);
}

}  // namespace hv::ui

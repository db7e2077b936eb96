#pragma once

#include "platform/core/OrderedMap.hpp"
#include "ui/windows/composite/ContainerWindow.hpp"

namespace hv {
class Toggle;
}

namespace hv::ui {

class ILocalizationManager;

struct TabWindowData : WindowData {
    explicit TabWindowData(int tabId = 0) : TabId(tabId) {}

    /// The tab to open with; the window writes each choice back.
    int TabId;
};

/// The root of a tab's template.
class AsyncTabItemView : public Component {};

/// Binds one tab.
class AsyncTabItemMediator : public virtual Injectable, public Tracked {
public:
    virtual void Mediate(AsyncTabItemView& view) { _target = view; }
    virtual void UnMediate() {}
    virtual void Show() {}
    /// The window's own show has ended.
    virtual void ShowEnd() {}
    virtual void Hide() {}
    virtual void Dispose() {}

    /// Empty for a view of another class.
    template <class V = AsyncTabItemView>
    Handle<V> Target() const {
        return _target.As<V>();
    }

    OneListener<int> SELECT_TAB;
    OneListener<bool> ACTIVE_SPINNER;
    std::shared_ptr<TabWindowData> WindowData;

protected:
    std::string Localize(std::string_view key) const;
    void SetTab(int index) { SELECT_TAB.Invoke(index); }
    void SetActiveSpinner(bool active) { ACTIVE_SPINNER.Invoke(active); }

private:
    Inject<ILocalizationManager> _localizationManager{this};
    Handle<AsyncTabItemView> _target;
};

/// A tab's id is the index of its toggle.
class AsyncTabWindowView : public ContainerWindowView {
public:
    bool IsActiveTab(int tabId) const;
    void SetActiveTab(int tabId);
    void SetTabsTitle(const std::vector<std::string>& titles);
    void SetTabTitle(int index, std::string value);
    void ShowHideTab(int tabId, bool value);

    OneListener<int> SELECT_TAB;

    void Awake() override;

    /// Those of ContainerWindowView, and toggles.
    static void Describe(Fields<AsyncTabWindowView>& f);

private:
    Handle<Toggle> ToggleAt(int index) const;
    void OnToggleChanged(bool isOn);

    std::vector<Handle<Toggle>> _toggles;
};

/// A window with a row of tabs, each of which is loaded when it is first chosen.
class AsyncTabWindowMediatorBase : public ContainerWindowMediator {
public:
    int CurrentTabId() const { return _currentTabId; }
    /// Switches the toggle too.
    void SetActiveTab(int tabId);
    /// With `force` the current tab is shown again.
    void SetTab(int tabId, bool force = false);

    void UnMediate() override;
    void Dispose() override;
    void ShowStart() override;
    void ShowEnd() override;
    void HideEnd() override;

protected:
    /// An id that is taken throws std::logic_error.
    template <std::derived_from<AsyncTabItemMediator> MTab>
    void AddTab(int tabId, std::string path, std::string titleKey) {
        AddTab(tabId, {std::move(path), std::move(titleKey),
                       []() -> std::shared_ptr<AsyncTabItemMediator> { return std::make_shared<MTab>(); }});
    }

    /// Whether a tab is off while it has asked for the spinner.
    bool _showHideContentOnSpinnerChange = true;

private:
    static constexpr int NoTab = -1;

    struct TabEntity {
        bool IsReady() const { return Mediator && View; }

        std::string PrefabPath;
        std::string TitleKey;
        std::shared_ptr<AsyncTabItemMediator> (*CreateMediator)() = nullptr;
        std::shared_ptr<AsyncTabItemMediator> Mediator = nullptr;
        Handle<AsyncTabItemView> View = nullptr;
    };

    void AddTab(int tabId, TabEntity tab);
    TabEntity& Tab(int tabId);
    Handle<AsyncTabWindowView> TabsView() const { return View().As<AsyncTabWindowView>(); }
    std::shared_ptr<TabWindowData> TabData() const { return std::dynamic_pointer_cast<TabWindowData>(_data); }
    void ShowTab(TabEntity& tab);
    void HideCurrentTab();
    void StopLoading(bool giveUp);
    void OnTabLoaded(shell::PrefabResult& result);
    void OnSelectTab(int tabId) { SetTab(tabId); }
    void OnActiveSpinner(bool active);

    Inject<ILocalizationManager> _localizationManager{this};
    OrderedMap<int, TabEntity> _tabs;
    int _currentTabId = NoTab;
    shell::PrefabResultPtr _currentLoading;
    bool _isShowEnd = false;
};

template <std::derived_from<AsyncTabWindowView> TView, std::derived_from<TabWindowData> TData = TabWindowData>
using AsyncTabWindowMediator = WindowMediatorOf<TView, TData, AsyncTabWindowMediatorBase>;

}  // namespace hv::ui

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/panels/CheatPanelView.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/devpanels/DebugSubPanel.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class Dropdown;
class IInjector;
}  // namespace hv
namespace hv::map {
class IMapCheatsManager;
}

namespace hv::devtools {

/// The testers' panel that shows one page at a time, chosen in a drop-down, over the map.
class DebugPanelView final : public CheatPanelView {
public:
    OneListener<> OnActivityButtonClicked;
    OneListener<int> OnActivePanelChanged;

    /// Every page below the panel, inactive ones too, in the order of the drop-down.
    const std::vector<Handle<ui::DebugSubPanelView>>& SubViews() const { return _subViews; }
    void SetDropdownMenuIndex(int index);
    /// "screenshot0.png", or the first of "screenshot1.png" onward that is free, in the current folder.
    static std::string NextScreenshotName();
    void TakeScreenshot();

    /// A page's label: its class name without "DebugView".
    static std::string Label(const ui::DebugSubPanelView& view);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<DebugPanelView>& f);

private:
    Handle<Button> _button;
    Handle<Dropdown> _activePanelComboBox;
    std::vector<Handle<ui::DebugSubPanelView>> _subViews;
};

class DebugPanelMediator final : public ui::HudMediator<DebugPanelView> {
public:
    static constexpr std::string_view LAST_INDEX_KEY = "DebugPanelLastIndex";

    void Mediate() override;
    void UnMediate() override;
    void Hide() override;

    bool IsActive() const { return _isActive; }
    /// The page mediators, in the order of the bindings.
    const std::vector<std::shared_ptr<ui::DebugSubPanelMediator<>>>& SubPanelMediators() const {
        return _subPanelMediators;
    }

private:
    struct Binding {
        std::string view;
        std::string mediator;
    };

    void Bind(std::string_view view, std::string_view mediator);
    void MediateSubPanels();
    void UnMediateSubPanels();
    void HideVisibleSubPanels();
    void OnChangeActivity();
    void OnActivePanelChanged(int index);

    Inject<map::IMapCheatsManager> _mapCheatsManager{this};
    Inject<IInjector> _injector{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    bool _isActive = false;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<ui::DebugSubPanelMediator<>>> _subPanelMediators;
    std::vector<std::string> _mediatorNames;
};

}  // namespace hv::devtools

/*
 * Hosts the debug pages in one sliding panel and shows the page picked in its dropdown. The view
 * gathers the pages and raises events; the mediator creates a mediator for each bound page by
 * class name, then shows and hides the pages through those. The picked index is stored, so the
 * panel opens again on the last page. `_subPanelMediators` and `_mediatorNames` run in parallel,
 * one position standing for one page's mediator and its name, so they must grow and be cleared
 * together.
 */
#include "devtools/panels/DebugPanel.hpp"

#include <filesystem>

#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Console.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Dropdown.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(DebugPanelView);
HV_MEDIATOR(DebugPanelMediator);

void DebugPanelView::SetDropdownMenuIndex(int index) {
    if (_activePanelComboBox) _activePanelComboBox->SetValue(index);
}

std::string DebugPanelView::NextScreenshotName() {
    std::string name = "screenshot0.png";
    // Takes the first free number: with screenshot0.png and screenshot1.png present, the loop ends
    // at screenshot2.png. A gap left by a deleted file is filled before higher numbers are used.
    // The names are relative, so the working directory is the one searched.
    for (int counter = 1; std::filesystem::exists(name); ++counter) name = fmt::format("screenshot{}.png", counter);
    return name;
}

void DebugPanelView::TakeScreenshot() {
    const std::string name = NextScreenshotName();
    files::Write(name, Graphics::Screenshot(4).EncodePng());
}

std::string DebugPanelView::Label(const ui::DebugSubPanelView& view) {
    std::string name = ComponentName(typeid(view));
    // Makes "AdsDebugView" read "Ads" in the dropdown. The 9 is the length of "DebugView", so the
    // two must change together.
    for (std::size_t at; (at = name.find("DebugView")) != std::string::npos;) name.erase(at, 9);
    return name;
}

void DebugPanelView::Awake() {
    // Pages listed in the template keep their order; only an empty list is filled from the
    // children, switched-off ones included.
    if (!_subViews.empty()) return;
    for (ui::DebugSubPanelView* view : Object().GetComponentsInChildren<ui::DebugSubPanelView>(Inactive::Include)) {
        _subViews.emplace_back(*view);
    }
}

void DebugPanelView::OnEnable() {
    if (_button) _button->onClick.Add(this, [this] { OnActivityButtonClicked.Invoke(); });
    if (!_activePanelComboBox) return;
    _activePanelComboBox->onValueChanged.Add(this, [this](int value) { OnActivePanelChanged.Invoke(value); });
    std::vector<std::string> options;
    options.reserve(_subViews.size());
    // A page that is gone still gets an empty entry, so that a dropdown index stays an index into
    // `_subViews`.
    for (const Handle<ui::DebugSubPanelView>& view : _subViews) options.push_back(view ? Label(*view) : std::string());
    _activePanelComboBox->SetOptions(std::move(options));
}

void DebugPanelView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    if (_activePanelComboBox) _activePanelComboBox->onValueChanged.RemoveAll(this);
}

void DebugPanelView::Describe(Fields<DebugPanelView>& f) {
    f.Base<CheatPanelView>();
    f("button", &DebugPanelView::_button);
    f("activePanelComboBox", &DebugPanelView::_activePanelComboBox);
    f("subViews", &DebugPanelView::_subViews);
}

void DebugPanelMediator::Mediate() {
    // The HUD base is left out on purpose: the panel keeps its state while pop-ups come and go.
    DebugPanelView& view = *Target();
    view.OnActivityButtonClicked.Add(this, &DebugPanelMediator::OnChangeActivity);
    view.OnActivePanelChanged.Add(this, &DebugPanelMediator::OnActivePanelChanged);
    view.OnCloseRequested.Add(this, &DebugPanelMediator::OnChangeActivity);
    view.CloseForWindows(*_windowsManager);
    // Each pair names a page's class and its mediator's class. All must be bound before
    // `MediateSubPanels`, which walks the list once. A page without a pair still appears in the
    // dropdown, but picking it shows nothing.
    Bind("PromoPackDebugView", "PromoPackDebugMediator");
    Bind("MapProgressDebugView", "MapProgressDebugMediator");
    Bind("InputServiceDebugView", "InputServiceDebugMediator");
    Bind("ClanSystemDebugView", "ClanSystemDebugMediator");
    Bind("WheelOfFortuneDebugView", "WheelOfFortuneDebugMediator");
    Bind("SoundManagerDebugView", "SoundManagerDebugMediator");
    Bind("TopScoresDebugView", "TopScoresDebugMediator");
    Bind("MultiOfferDebugView", "MultiOfferDebugMediator");
    Bind("HillClimbDebugView", "HillClimbDebugMediator");
    Bind("DailyTaskDebugView", "DailyTaskDebugMediator");
    Bind("AdsDebugView", "AdsDebugMediator");
    Bind("RoyalRushDebugView", "RoyalRushDebugMediator");
    Bind("DailyBonusDebugView", "DailyBonusDebugMediator");
    MediateSubPanels();
}

void DebugPanelMediator::UnMediate() {
    if (const Handle<DebugPanelView> view = Target()) {
        view->OnActivityButtonClicked.RemoveAll(this);
        view->OnActivePanelChanged.RemoveAll(this);
        view->OnCloseRequested.RemoveAll(this);
        view->StopClosingForWindows(*_windowsManager);
    }
    // A page that stays shown would keep its timers against a view that is about to go.
    HideVisibleSubPanels();
    if (_isActive) _mapCheatsManager->IsCheating = false;
    _isActive = false;
    // Comes after the hiding, which needs the list of mediators that this empties.
    UnMediateSubPanels();
}

void DebugPanelMediator::Hide() {
    HudMediator::Hide();
    HideVisibleSubPanels();
}

// Binding a view again replaces its mediator's name, so a second `Mediate` does not double the
// pages.
void DebugPanelMediator::Bind(std::string_view view, std::string_view mediator) {
    const auto found = std::ranges::find(_bindings, view, &Binding::view);
    if (found != _bindings.end()) {
        found->mediator = mediator;
    } else {
        _bindings.push_back({std::string(view), std::string(mediator)});
    }
}

void DebugPanelMediator::MediateSubPanels() {
    const std::vector<Handle<ui::DebugSubPanelView>>& subViews = Target()->SubViews();
    for (const Binding& binding : _bindings) {
        const shell::MediatorClass* mediatorClass = shell::MediatorClasses::Find(binding.mediator);
        // A binding skipped here or below adds to neither list, so the two stay in step.
        if (!mediatorClass) {
            Console::Error("The debug page {} is not in this program", binding.mediator);
            continue;
        }
        auto mediator = mediatorClass->Mediator.CreateInstance(*_injector).Share<ui::DebugSubPanelMediator<>>();
        if (!mediator) {
            Console::Error("{} is no debug page", binding.mediator);
            continue;
        }
        _injector->Inject(*mediator);
        const auto view = std::ranges::find_if(subViews, [&](const Handle<ui::DebugSubPanelView>& subView) {
            if (!subView) return false;
            // `typeid` on a reference to a polymorphic object gives its real class, so the name
            // compared is the page's own and not the base's.
            const ui::DebugSubPanelView& candidate = *subView;
            return ComponentName(typeid(candidate)) == binding.view;
        });
        // A page missing from the template still gets its mediator, with an empty target, and
        // `Mediate` runs on it all the same. A page's mediator therefore has to cope with having
        // no view.
        mediator->SetTarget(view != subViews.end() ? Handle<Component>(**view) : Handle<Component>());
        mediator->Mediate();
        _subPanelMediators.push_back(std::move(mediator));
        _mediatorNames.push_back(binding.mediator);
    }
}

void DebugPanelMediator::UnMediateSubPanels() {
    for (std::size_t i = 0; i < _subPanelMediators.size(); ++i) {
        // The target is cleared only afterwards, so the page's mediator can still reach its view
        // while it lets go.
        _subPanelMediators[i]->UnMediate();
        _subPanelMediators[i]->SetTarget(nullptr);
        // A page's mediator mapped meanwhile would otherwise outlive the panel in the injector.
        if (const shell::MediatorClass* mediatorClass = shell::MediatorClasses::Find(_mediatorNames[i]))
            _injector->Unmap(mediatorClass->Type());
    }
    _subPanelMediators.clear();
    _mediatorNames.clear();
}

void DebugPanelMediator::HideVisibleSubPanels() {
    // A copy: a page's Hide may reach back into the panel.
    const auto mediators = _subPanelMediators;
    for (const std::shared_ptr<ui::DebugSubPanelMediator<>>& mediator : mediators) {
        if (mediator->IsVisible) mediator->Hide();
    }
}

void DebugPanelMediator::OnChangeActivity() {
    _isActive = !_isActive;
    // The neighbours close before `IsCheating` is set, since a closing one may set it to false.
    if (_isActive && Target()) Target()->CloseOtherPanels();
    _mapCheatsManager->IsCheating = _isActive;
    const int index = StoredSettings::GetInt(LAST_INDEX_KEY, 0);
    OnActivePanelChanged(index);
    const Handle<DebugPanelView> view = Target();
    if (!view) return;
    const int count = static_cast<int>(view->SubViews().size());
    // `index` is still the value read from the settings, even if `OnActivePanelChanged` has just
    // replaced it, so the range is checked again. With 5 pages a stored 7 selects entry 0, the
    // page chosen there too.
    view->SetDropdownMenuIndex(index >= 0 && index < count ? index : 0);
    view->SetCheatPanelShown(_isActive);
}

// Goes from the index to the page, from its class name to the binding, and from the mediator's
// name to its position. The index cannot be used on `_subPanelMediators` directly: pages stand in
// the view's order, mediators in the order of the bindings, less those skipped.
void DebugPanelMediator::OnActivePanelChanged(int index) {
    const Handle<DebugPanelView> view = Target();
    if (!view) return;
    const std::vector<Handle<ui::DebugSubPanelView>>& subViews = view->SubViews();
    // A stored index that no page answers to any more (a template with fewer pages) counts as the first page.
    if (index < 0 || index >= static_cast<int>(subViews.size())) index = 0;
    StoredSettings::SetInt(LAST_INDEX_KEY, index);
    // The old page hides before the checks below, so picking a page without a mediator leaves no
    // page visible.
    HideVisibleSubPanels();
    // With no pages the index has been set to 0, which is still out of range, so an empty list
    // needs its own check.
    if (subViews.empty() || !subViews[index]) return;
    const ui::DebugSubPanelView& chosen = *subViews[index];
    const std::string viewName = ComponentName(typeid(chosen));
    const auto binding = std::ranges::find(_bindings, viewName, &Binding::view);
    if (binding == _bindings.end()) return;
    const auto named = std::ranges::find(_mediatorNames, binding->mediator);
    if (named == _mediatorNames.end()) return;
    _subPanelMediators[named - _mediatorNames.begin()]->Show();
}

}  // namespace hv::devtools

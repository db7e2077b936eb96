/*
 * Connects the colour set-up panels to the model in both directions without letting a panel write
 * to it. A user's edit arrives as a view signal and is raised as a request signal; when a matching
 * changed, added or removed signal comes back, the mediator refreshes its view, mostly by reading
 * the active set-up again. Edits to configuration lists carry a condition index, with
 * `MainConfigurationsList` standing for the set-up's own list, so the main panel and the condition
 * panels share the same signals and each picks out its own. View handlers are registered under the
 * mediator's address and removed by it.
 */
#include "editor/configurations/ConfigurationMediators.hpp"

#include <algorithm>

#include "editor/document/FieldSignals.hpp"

namespace hv::editor {

// Gathers copies, so the result stays valid when the model changes and editing it does not touch
// the model. The active set-up's own list comes first, then its enabled conditions in list order.
// If the main list has 1 enabled and 2 disabled, and an enabled condition has both enabled, the
// result is the main 1 followed by the condition's 2.
std::vector<Configuration> AvailableConfigurations(AlternativeConfigurationsModel& model) {
    std::vector<Configuration> available;
    const AlternativeConfiguration* active = model.Active();
    // Without an active set-up there is nothing to offer, and the callers get an empty list
    // instead of null.
    if (active == nullptr) return available;
    for (const Configuration& configuration : active->ConfigurationsList)
        if (configuration.Enabled) available.push_back(configuration);
    for (const Condition& condition : active->ConditionsList) {
        if (!condition.IsEnabled) continue;
        for (const Configuration& configuration : condition.ConfigurationsList) {
            // An index already gathered wins over a later one, so the main list takes precedence
            // over conditions and earlier conditions over later ones. A disabled configuration is
            // never gathered and therefore does not block its index.
            const bool taken = std::ranges::any_of(
                available, [&](const Configuration& held) { return held.Index == configuration.Index; });
            if (configuration.Enabled && !taken) available.push_back(configuration);
        }
    }
    return available;
}

// --- Picker ------------------------------------------------------------------------------------------------------

void UIAlternativeConfigurationPickerMediator::UpdateView() {
    // The view gets attempt numbers in list order, and the active index is a position in that same
    // order, not an attempt number.
    View().UpdateView(_model->AvailableConfigurationAttempts(), _model->ActiveIndex());
}

void UIAlternativeConfigurationPickerMediator::OnPanelRegister() {
    // The payloads are ignored: each of these changes can alter the whole list of attempts, so the
    // picker is rebuilt from the model.
    Listen<AlternativeConfigurationAddedSignal>(this, [this](const AlternativeConfiguration&) { UpdateView(); });
    Listen<AlternativeConfigurationRemovedSignal>(this, [this](int32_t) { UpdateView(); });
    Listen<AlternativeConfigurationAttemptsChangedSignal>(this, [this](int32_t) { UpdateView(); });
    View().AddConfigurationSignal.Add(this, [this] { Raise<AddAlternativeConfigurationSignal>(); });
    View().RemoveConfigurationSignal.Add(this, [this] { Raise<RemoveAlternativeConfigurationSignal>(); });
    // Passes on a position in the list, matching what `UpdateView` gave the view.
    View().ChangeConfigurationSignal.Add(
        this, [this](int32_t position) { Raise<SelectAlternativeConfigurationSignal>(position); });
}

void UIAlternativeConfigurationPickerMediator::OnPanelRemove() {
    // The handlers capture this mediator, so each one added on registering has to be removed here;
    // otherwise the view could call into a mediator that is gone. A handler added above needs its
    // counterpart in this method.
    View().AddConfigurationSignal.RemoveAll(this);
    View().RemoveConfigurationSignal.RemoveAll(this);
    View().ChangeConfigurationSignal.RemoveAll(this);
}

// --- Attempts, generator and level-ability shares ----------------------------------------------------------------

void UIAlternativeConfigurationCommonMediator::UpdateView() {
    // With no active set-up the view keeps what it last showed.
    if (const AlternativeConfiguration* active = _model->Active()) View().UpdateView(active->AttemptsToActivate);
}

void UIAlternativeConfigurationCommonMediator::OnPanelRegister() {
    // Shows the number the signal carries and does not look at the model, unlike the refresh
    // above.
    Listen<AlternativeConfigurationAttemptsChangedSignal>(this,
                                                          [this](int32_t attempts) { View().UpdateView(attempts); });
    View().AttemptsToActivateChangedSignal.Add(
        this, [this](int32_t attempts) { Raise<ChangeAlternativeConfigurationAttemptsSignal>(attempts); });
}

void UIAlternativeConfigurationCommonMediator::OnPanelRemove() {
    View().AttemptsToActivateChangedSignal.RemoveAll(this);
}

void UIAlternativeGeneratorsMediator::UpdateView() {
    const AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    // Shares and total are read from the same table in one go, so the total shown belongs to the
    // shares shown.
    View().Fill(active->Generators.ColorsPercentage());
    View().ShowTotal(active->Generators.Fullness());
}

void UIAlternativeGeneratorsMediator::OnPanelRegister() {
    // One colour's change also changes the total, hence the full refresh instead of updating the
    // single field.
    Listen<AlternativeGeneratorColorPercentageChangedSignal>(this, [this](ElementColor, int32_t) { UpdateView(); });
    View().ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
        Raise<ChangeAlternativeGeneratorColorPercentageSignal>(color, percent);
    });
}

void UIAlternativeGeneratorsMediator::OnPanelRemove() { View().ColorPercentageChangedSignal.RemoveAll(this); }

void UIAlternativeLevelAbilityMediator::UpdateView() {
    const AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    View().Fill(active->LevelAbility.ColorsPercentage());
    View().ShowTotal(active->LevelAbility.Fullness());
    // The boosters field is optional in the view, so every use of it, here and on registering and
    // removing, tests for null.
    if (NumberFieldView* boosters = View().BoostersCount()) boosters->SetValue(active->BoostersCount);
}

void UIAlternativeLevelAbilityMediator::OnPanelRegister() {
    // Shares and boosters count arrive on separate signals but share one refresh, which fills
    // both.
    Listen<AlternativeLevelAbilityColorPercentageChangedSignal>(this, [this](ElementColor, int32_t) { UpdateView(); });
    Listen<AlternativeLevelAbilityBoostersCountChangedSignal>(this, [this](int32_t) { UpdateView(); });
    View().ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
        Raise<ChangeAlternativeLevelAbilityColorPercentageSignal>(color, percent);
    });
    if (NumberFieldView* boosters = View().BoostersCount())
        boosters->ValueChangedSignal.Add(
            this, [this](int32_t count) { Raise<ChangeAlternativeLevelAbilityBoostersCountSignal>(count); });
}

void UIAlternativeLevelAbilityMediator::OnPanelRemove() {
    View().ColorPercentageChangedSignal.RemoveAll(this);
    // Mirrors the null test made on registering, so a view without the field is skipped both
    // times.
    if (NumberFieldView* boosters = View().BoostersCount()) boosters->ValueChangedSignal.RemoveAll(this);
}

// --- The main list of configurations -----------------------------------------------------------------------------

void UIActiveConfigurationsMediator::UpdateView() {
    if (const AlternativeConfiguration* active = _model->Active()) View().UpdateView(active->ConfigurationsList);
}

void UIActiveConfigurationsMediator::OnPanelRegister() {
    // A generic lambda, because the four signals below carry different record types; each only
    // needs an `IsMain` test. Records about a condition's list are dropped here and handled by
    // that condition's own mediator.
    const auto mainOnly = [this](const auto& record) {
        if (record.IsMain()) UpdateView();
    };
    Listen<ConfigurationAddedSignal>(this, mainOnly);
    Listen<ConfigurationRemovedSignal>(this, mainOnly);
    Listen<ConfigurationActivityChangedSignal>(this, mainOnly);
    Listen<ConfigurationColorPercentageChangedSignal>(this, mainOnly);
    // Every request from this panel names `MainConfigurationsList` as its owner. The receiver
    // needs it to tell this list from a condition's, since configuration indices alone do not say
    // which list they belong to.
    View().AddSignal.Add(this, [this] { Raise<AddConfigurationSignal>(AddConfigurationDTO{MainConfigurationsList}); });
    View().RemoveSignal.Add(this, [this](int32_t index) {
        Raise<RemoveConfigurationSignal>(RemoveConfigurationDTO{MainConfigurationsList, index});
    });
    View().ChangeActivitySignal.Add(this, [this](int32_t index, bool state) {
        Raise<ChangeConfigurationActivitySignal>(ChangeConfigurationActivityDTO{MainConfigurationsList, index, state});
    });
    View().ChangeColorPercentageSignal.Add(this, [this](int32_t index, ElementColor color, int32_t percent) {
        Raise<ChangeConfigurationColorPercentageSignal>(
            ChangeConfigurationColorPercentageDTO{MainConfigurationsList, index, color, percent});
    });
}

void UIActiveConfigurationsMediator::OnPanelRemove() {
    View().AddSignal.RemoveAll(this);
    View().RemoveSignal.RemoveAll(this);
    View().ChangeActivitySignal.RemoveAll(this);
    View().ChangeColorPercentageSignal.RemoveAll(this);
}

// --- Conditions --------------------------------------------------------------------------------------------------

void UIAvailableConditionsMediator::UpdateView() {
    // Hands over the whole list of conditions, whatever their enabled state.
    if (const AlternativeConfiguration* active = _model->Active()) View().UpdateView(active->ConditionsList);
}

void UIAvailableConditionsMediator::OnPanelRegister() {
    // Only adding or removing a condition refills the list; a change inside one condition is
    // picked up by `UIConditionMediator`.
    Listen<ConditionAddedSignal>(this, [this] { UpdateView(); });
    Listen<ConditionRemovedSignal>(this, [this] { UpdateView(); });
    View().CreateConditionSignal.Add(this, [this](ConditionTarget target) { Raise<AddConditionSignal>(target); });
}

void UIAvailableConditionsMediator::OnPanelRemove() { View().CreateConditionSignal.RemoveAll(this); }

// Serves one condition at a time, the one its view is bound to. The handlers ask the view for that
// index when they fire instead of capturing it here, so a view bound to another condition later
// still sends requests for the right one.
void UIConditionMediator::OnRegister() {
    UIConditionView& view = View();
    view.ActivityChangedSignal.Add(
        this, [this](bool state) { Raise<ChangeConditionActivitySignal>(View().BindedCondition(), state); });
    view.RemoveClickedSignal.Add(this, [this] { Raise<RemoveConditionSignal>(View().BindedCondition()); });
    view.PropertyValueChangedSignal.Add(this, [this](ConditionKind kind, ConditionProperty property, int32_t value) {
        Raise<ChangeConditionPropertySignal>(
            ChangeConditionPropertyDTO{View().BindedCondition(), kind, property, value});
    });
    view.ChangeColorPercentageSignal.Add(
        this, [this](ConditionKind kind, ConditionProperty property, ElementColor color, int32_t share) {
            Raise<ChangeConditionColorPercentageSignal>(
                ChangeConditionColorPercentageDTO{View().BindedCondition(), kind, property, color, share});
        });
    // The nested list of configurations may be absent. Its requests are the same as those of the
    // main panel, with the bound condition's index in place of `MainConfigurationsList`.
    if (UIBasicConfigurationsView* list = view.ConfigurationsList()) {
        list->AddSignal.Add(this,
                            [this] { Raise<AddConfigurationSignal>(AddConfigurationDTO{View().BindedCondition()}); });
        list->RemoveSignal.Add(this, [this](int32_t index) {
            Raise<RemoveConfigurationSignal>(RemoveConfigurationDTO{View().BindedCondition(), index});
        });
        list->ChangeActivitySignal.Add(this, [this](int32_t index, bool state) {
            Raise<ChangeConfigurationActivitySignal>(
                ChangeConfigurationActivityDTO{View().BindedCondition(), index, state});
        });
        list->ChangeColorPercentageSignal.Add(this, [this](int32_t index, ElementColor color, int32_t percent) {
            Raise<ChangeConfigurationColorPercentageSignal>(
                ChangeConfigurationColorPercentageDTO{View().BindedCondition(), index, color, percent});
        });
    }
    // Activity is passed straight to the view from the signal's state, without a refill from the
    // model.
    Listen<ConditionActivityChangedSignal>(this, [this](int32_t index, bool state) {
        if (index == View().BindedCondition()) View().UpdateActivity(state);
    });
    // All six record types carry a `ConditionIndex`, so one generic lambda serves them; `Refill`
    // then drops the records meant for other conditions or for the main list.
    const auto ofMine = [this](const auto& record) { Refill(record.ConditionIndex); };
    Listen<ConditionPropertyChangedSignal>(this, ofMine);
    Listen<ConditionColorPercentageChangedSignal>(this, ofMine);
    Listen<ConfigurationAddedSignal>(this, ofMine);
    Listen<ConfigurationRemovedSignal>(this, ofMine);
    Listen<ConfigurationActivityChangedSignal>(this, ofMine);
    Listen<ConfigurationColorPercentageChangedSignal>(this, ofMine);
}

void UIConditionMediator::OnRemove() {
    UIConditionView& view = View();
    view.ActivityChangedSignal.RemoveAll(this);
    view.RemoveClickedSignal.RemoveAll(this);
    view.PropertyValueChangedSignal.RemoveAll(this);
    view.ChangeColorPercentageSignal.RemoveAll(this);
    // Asks for the nested list again instead of relying on a stored pointer, and skips it when the
    // view has none.
    if (UIBasicConfigurationsView* list = view.ConfigurationsList()) {
        list->AddSignal.RemoveAll(this);
        list->RemoveSignal.RemoveAll(this);
        list->ChangeActivitySignal.RemoveAll(this);
        list->ChangeColorPercentageSignal.RemoveAll(this);
    }
}

void UIConditionMediator::Refill(int32_t conditionIndex) {
    // The second test matters when the view's index equals `MainConfigurationsList`: a record
    // about the main list would then pass the first test although it concerns no condition.
    if (conditionIndex != View().BindedCondition() || conditionIndex == MainConfigurationsList) return;
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    // The lookup covers the active set-up only. A condition that is no longer in it yields null,
    // and the view is left as it was.
    if (const Condition* condition = FindCondition(active->ConditionsList, conditionIndex))
        View().UpdateView(*condition);
}

// --- Configurations to paint the spawn row with ------------------------------------------------------------------

void HUDAvailableConfigurationsMediator::UpdateView() {
    // Entries go in before the selection, so `Select` works against the current list. The
    // selection comes from the tool and is passed on even if its index is not among the entries.
    View().UpdateView(AvailableConfigurations(*_model));
    View().Select(_tool->ActiveConditionIndex);
}

void HUDAvailableConfigurationsMediator::OnPanelRegister() {
    // Unlike the two list panels, this one reacts to main and condition records alike, because its
    // entries are gathered from both.
    Listen<ConfigurationAddedSignal>(this, [this](const AddConfigurationDTO&) { UpdateView(); });
    Listen<ConfigurationRemovedSignal>(this, [this](const RemoveConfigurationDTO&) { UpdateView(); });
    Listen<ConfigurationActivityChangedSignal>(this, [this](const ChangeConfigurationActivityDTO&) { UpdateView(); });
    Listen<ConditionAddedSignal>(this, [this] { UpdateView(); });
    Listen<ConditionRemovedSignal>(this, [this] { UpdateView(); });
    // Switching a condition on or off adds or withdraws its configurations here, so the list is
    // gathered anew.
    Listen<ConditionActivityChangedSignal>(this, [this](int32_t, bool) { UpdateView(); });
    // A changed selection leaves the entries alone. The click below only raises a request; the
    // highlight is set here once the change is announced.
    Listen<ActiveConditionChangedSignal>(this, [this](int32_t index) { View().Select(index); });
    View().ConditionSelectedSignal.Add(this, [this](int32_t index) { Raise<ChangeActiveConditionSignal>(index); });
    // A panel that first shows after the level has loaded fills itself.
    UpdateView();
}

void HUDAvailableConfigurationsMediator::OnPanelRemove() { View().ConditionSelectedSignal.RemoveAll(this); }

// Pairs each pop-up view type with its mediator. The HUD mediator above is not among these pairs,
// as it belongs to the spawn row and not to the pop-up.
void BindAlternativeConfigurationsPopUp(MediationBinder& binder) {
    binder.Bind<UIAlternativeConfigurationsPopUpView, UIAlternativeConfigurationsPopUpMediator>();
    binder.Bind<UIAlternativeConfigurationPickerView, UIAlternativeConfigurationPickerMediator>();
    binder.Bind<UIAlternativeConfigurationCommonView, UIAlternativeConfigurationCommonMediator>();
    binder.Bind<UIAlternativeGeneratorsView, UIAlternativeGeneratorsMediator>();
    binder.Bind<UIAlternativeLevelAbilityView, UIAlternativeLevelAbilityMediator>();
    binder.Bind<UIActiveConfigurationsView, UIActiveConfigurationsMediator>();
    binder.Bind<UIAvailableConditionsView, UIAvailableConditionsMediator>();
    binder.Bind<UIConditionView, UIConditionMediator>();
}

}  // namespace hv::editor

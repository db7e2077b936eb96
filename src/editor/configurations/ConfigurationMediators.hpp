#pragma once

#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/configurations/ConfigurationViews.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

/// The base of the alternative configuration panels: each draws again whenever another configuration becomes
/// active. A panel is drawn only when one of its signals arrives.
template <class V>
class UIAbstractAlternativeConfigurationMediator : public Mediator<V> {
public:
    void OnRegister() final {
        this->template Listen<AlternativeConfigurationChangedSignal>(this, [this] { UpdateView(); });
        OnPanelRegister();
    }
    void OnRemove() final { OnPanelRemove(); }

protected:
    virtual void UpdateView() = 0;
    virtual void OnPanelRegister() {}
    virtual void OnPanelRemove() {}

    Inject<AlternativeConfigurationsModel> _model{this};
};

class UIAlternativeConfigurationsPopUpMediator final : public Mediator<UIAlternativeConfigurationsPopUpView> {};

class UIAlternativeConfigurationPickerMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIAlternativeConfigurationPickerView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

class UIAlternativeConfigurationCommonMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIAlternativeConfigurationCommonView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

class UIAlternativeGeneratorsMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIAlternativeGeneratorsView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

class UIAlternativeLevelAbilityMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIAlternativeLevelAbilityView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

/// The active configuration's own list; records about a condition's configurations are left to that condition.
class UIActiveConfigurationsMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIActiveConfigurationsView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

/// The conditions of the active configuration; each condition view has a mediator of its own.
class UIAvailableConditionsMediator final
    : public UIAbstractAlternativeConfigurationMediator<UIAvailableConditionsView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;
};

/// Turns one condition view's edits into requests, and fills it again when its own condition changes.
class UIConditionMediator final : public Mediator<UIConditionView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refill(int32_t conditionIndex);

    Inject<AlternativeConfigurationsModel> _model{this};
};

/// The configurations that the spawn row's index tool may take.
class HUDAvailableConfigurationsMediator final
    : public UIAbstractAlternativeConfigurationMediator<HUDAvailableConfigurationsView> {
protected:
    void UpdateView() override;
    void OnPanelRegister() override;
    void OnPanelRemove() override;

private:
    Inject<ActiveToolModel> _tool{this};
};

/// Every enabled configuration of the active alternative's own list, then those of its enabled conditions whose
/// index is not yet taken.
std::vector<Configuration> AvailableConfigurations(AlternativeConfigurationsModel& model);

/// The alternative configurations' pop-up and its panels, each with its mediator.
void BindAlternativeConfigurationsPopUp(MediationBinder& binder);

}  // namespace hv::editor

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/NumberFieldView.hpp"
#include "editor/base/widgets/PopUps.hpp"
#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/Configuration.hpp"
#include "editor/tuning/TuningViews.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"

namespace hv {
class Button;
class CanvasGroup;
class InputField;
class Text;
class Toggle;
}  // namespace hv

namespace hv::editor {

/// A configuration of the alternatives' picker: "Main" for attempt 1, else the attempt over the word "Attempt".
class UIAlternativeConfigurationIndexView final : public HUDSelectableView {
public:
    void UpdateView(int32_t index, int32_t attempt);
    int32_t BindedIndex = 0;
    int32_t BindedAttempt = 0;
    std::string Title() const;

    static void Describe(Fields<UIAlternativeConfigurationIndexView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _title;
};

/// The alternative configurations by attempt, with buttons to add a copy of the active one and to remove it.
class UIAlternativeConfigurationPickerView final : public EditorView {
public:
    Event<> AddConfigurationSignal;
    Event<> RemoveConfigurationSignal;
    /// The position of the picked configuration.
    Event<int32_t> ChangeConfigurationSignal;

    void UpdateView(const std::vector<int32_t>& attempts, int32_t activeIndex);
    const std::vector<UIAlternativeConfigurationIndexView*>& ItemViews() const { return _itemViews; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIAlternativeConfigurationPickerView>& f);

private:
    Handle<ViewPoolFactory> _elementsFactory;
    Handle<Button> _addButton;
    Handle<Button> _removeButton;
    std::vector<UIAlternativeConfigurationIndexView*> _itemViews;
};

/// The attempt from which the active configuration is played. A whole number is taken, any other text puts the last
/// one back.
class UIAlternativeConfigurationCommonView final : public EditorView {
public:
    Event<int32_t> AttemptsToActivateChangedSignal;

    void UpdateView(int32_t attempts);
    void EndEdit(const std::string& text);
    std::string ShownText() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIAlternativeConfigurationCommonView>& f);

private:
    Handle<InputField> _attemptsToActivateInputField;
    int32_t _prevAttemptsToActivate = 0;
    bool _writing = false;
};

/// The active configuration's generator shares.
class UIAlternativeGeneratorsView final : public HUDColorsPercentageView {
public:
    static void Describe(Fields<UIAlternativeGeneratorsView>& f);
};

/// The active configuration's level-ability shares and the charge it needs.
class UIAlternativeLevelAbilityView final : public HUDColorsPercentageView {
public:
    NumberFieldView* BoostersCount() const { return _boostersCount.Get(); }

    static void Describe(Fields<UIAlternativeLevelAbilityView>& f);

private:
    Handle<NumberFieldView> _boostersCount;
};

/// One configuration: its switch, its index and its colour mix with the total. Shown at half strength while off.
class UIConfigurationView final : public EditorView {
public:
    Event<int32_t, bool> ChangeActivitySignal;
    Event<int32_t> RemoveSignal;
    Event<int32_t, ElementColor, int32_t> ChangeColorPercentageSignal;

    void UpdateView(const Configuration& configuration);
    /// The configuration last shown.
    const Configuration& BindedConfiguration() const { return _bindedConfiguration; }
    int32_t BindedIndex() const { return _bindedConfiguration.Index; }
    float Opacity() const;
    HUDColorsPercentageView* Shares() const { return _shares.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIConfigurationView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    void Wire(bool on);

    Handle<Toggle> _enabled;
    Handle<Text> _index;
    Handle<HUDColorsPercentageView> _shares;
    Handle<Button> _removeButton;
    Handle<CanvasGroup> _content;
    Configuration _bindedConfiguration;
};

/// A list of configurations with an add button; it raises again what its rows raise.
class UIBasicConfigurationsView : public EditorView {
public:
    Event<> AddSignal;
    Event<int32_t> RemoveSignal;
    Event<int32_t, bool> ChangeActivitySignal;
    Event<int32_t, ElementColor, int32_t> ChangeColorPercentageSignal;

    void UpdateView(const Configurations& configurations);
    void Clear();
    const std::vector<UIConfigurationView*>& Rows() const { return _rows; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIBasicConfigurationsView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIBasicConfigurationsView); }

private:
    Handle<ViewPoolFactory> _configurationsFactory;
    Handle<Button> _addButton;
    std::vector<UIConfigurationView*> _rows;
};

/// The active configuration's own list of configurations.
class UIActiveConfigurationsView final : public UIBasicConfigurationsView {
public:
    static void Describe(Fields<UIActiveConfigurationsView>& f);
};

/// A whole number of a condition under its title. Text that is no whole number puts the last one back.
class UIConditionPropertyView final : public EditorView {
public:
    Event<ConditionProperty, int32_t> ValueChangedSignal;

    void UpdateView(ConditionProperty property, const std::string& title, int32_t value);
    void EndEdit(const std::string& text);
    ConditionProperty BindedProperty() const { return _bindedProperty; }
    std::string Title() const;
    std::string ShownText() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIConditionPropertyView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _title;
    Handle<InputField> _valueInputField;
    ConditionProperty _bindedProperty = ConditionProperty::LessThen;
    int32_t _prevValue = 0;
    bool _writing = false;
};

/// One goals case of a condition: its threshold and its colour mix.
class UIConditionKindView final : public EditorView {
public:
    Event<ConditionKind, ConditionProperty, int32_t> PropertyValueChangedSignal;
    Event<ConditionKind, ConditionProperty, ElementColor, int32_t> ChangeColorPercentageSignal;

    void UpdateView(ConditionKind kind, ConditionProperty property, const ConditionPropertyModel& model);
    void Clear();
    UIConditionPropertyView* ValueField() const { return _field; }
    HUDColorsPercentageView* Shares() const { return _shares.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIConditionKindView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<ViewPoolFactory> _valueFields;
    Handle<HUDColorsPercentageView> _shares;
    UIConditionPropertyView* _field = nullptr;
    ConditionKind _bindedKind = ConditionKind::Goals;
    ConditionProperty _bindedProperty = ConditionProperty::LessThen;
};

/// A condition: its switch, its moves values, its goals cases and its own configurations. Its content is dimmed and
/// locked while it is off.
class UIConditionView final : public EditorView {
public:
    Event<bool> ActivityChangedSignal;
    Event<> RemoveClickedSignal;
    Event<ConditionKind, ConditionProperty, int32_t> PropertyValueChangedSignal;
    Event<ConditionKind, ConditionProperty, ElementColor, int32_t> ChangeColorPercentageSignal;

    void UpdateView(const Condition& condition);
    void UpdateActivity(bool enabled);
    void Clear();
    int32_t BindedCondition() const { return _bindedCondition; }
    UIBasicConfigurationsView* ConfigurationsList() const { return _configurations.Get(); }
    float Opacity() const;
    bool IsInteractable() const;
    /// The titles of the fields and cases, in the order shown.
    std::vector<std::string> Titles() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIConditionView>& f);

private:
    void Wire(bool on);

    Handle<Toggle> _enabled;
    Handle<Text> _title;
    Handle<CanvasGroup> _content;
    Handle<SceneObject> _kindArea;
    Handle<ViewPoolFactory> _valueFields;
    Handle<ViewPoolFactory> _kindViews;
    Handle<UIBasicConfigurationsView> _configurations;
    Handle<Button> _removeButton;
    std::vector<UIConditionPropertyView*> _fields;
    std::vector<UIConditionKindView*> _kinds;
    int32_t _bindedCondition = 0;
};

/// The conditions of the active configuration, with a button that adds one.
class UIAvailableConditionsView final : public EditorView {
public:
    Event<ConditionTarget> CreateConditionSignal;

    void UpdateView(const Conditions& conditions);
    const std::vector<UIConditionView*>& ConditionViews() const { return _conditions; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<UIAvailableConditionsView>& f);

private:
    Handle<ViewPoolFactory> _conditionsFactory;
    Handle<Button> _addButton;
    std::vector<UIConditionView*> _conditions;
};

/// A configuration offered for painting spawn-row columns, showing its index.
class HUDSpecificConfigurationView final : public HUDSelectableView {
public:
    void UpdateView(const Configuration& configuration);
    int32_t BindedIndex() const { return _bindedIndex; }

    static void Describe(Fields<HUDSpecificConfigurationView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _title;
    int32_t _bindedIndex = 0;
};

/// The configurations that spawn-row columns may be painted with, keyed by index.
class HUDAvailableConfigurationsView final : public EditorView {
public:
    Event<int32_t> ConditionSelectedSignal;

    void UpdateView(const std::vector<Configuration>& configurations);
    void Select(int32_t index);
    const std::map<int32_t, HUDSpecificConfigurationView*>& Entries() const { return _entries; }

    static void Describe(Fields<HUDAvailableConfigurationsView>& f);

private:
    Handle<ViewPoolFactory> _entriesFactory;
    std::map<int32_t, HUDSpecificConfigurationView*> _entries;
};

/// The pop-up that holds the alternative configuration panels.
class UIAlternativeConfigurationsPopUpView final : public UIAnimatedPopUpView {
public:
    static void Describe(Fields<UIAlternativeConfigurationsPopUpView>& f);
};

}  // namespace hv::editor

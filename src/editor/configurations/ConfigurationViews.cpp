#include "editor/configurations/ConfigurationViews.hpp"

#include "editor/base/widgets/ViewUtils.hpp"

#include <charconv>

#include "platform/core/Console.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(UIAlternativeConfigurationIndexView);
HV_COMPONENT(UIAlternativeConfigurationPickerView);
HV_COMPONENT(UIAlternativeConfigurationCommonView);
HV_COMPONENT(UIAlternativeGeneratorsView);
HV_COMPONENT(UIAlternativeLevelAbilityView);
HV_COMPONENT(UIConfigurationView);
HV_COMPONENT(UIBasicConfigurationsView);
HV_COMPONENT(UIActiveConfigurationsView);
HV_COMPONENT(UIConditionPropertyView);
HV_COMPONENT(UIConditionKindView);
HV_COMPONENT(UIConditionView);
HV_COMPONENT(UIAvailableConditionsView);
HV_COMPONENT(HUDSpecificConfigurationView);
HV_COMPONENT(HUDAvailableConfigurationsView);
HV_COMPONENT(UIAlternativeConfigurationsPopUpView);

namespace {

constexpr float DisabledConditionOpacity = 0.4f;
constexpr float DisabledConfigurationOpacity = 0.5f;

/// A decimal whole number filling the text but for surrounding spaces.
std::optional<int32_t> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ShowShares(HUDColorsPercentageView* panel, const ColorShares& shares) {
    if (panel == nullptr) return;
    panel->Fill(shares.ColorsPercentage());
    panel->ShowTotal(shares.Fullness());
}

void Dim(const Handle<CanvasGroup>& content, bool enabled, float disabledOpacity) {
    if (!content) return;
    content->alpha = enabled ? 1.f : disabledOpacity;
    content->interactable = enabled;
}

}  // namespace

// --- The picker and the attempts field ---------------------------------------------------------------------------

void UIAlternativeConfigurationIndexView::UpdateView(int32_t index, int32_t attempt) {
    BindedIndex = index;
    BindedAttempt = attempt;
    if (_title) _title->SetText(attempt == 1 ? "Main" : std::to_string(attempt) + "\nAttempt");
}

std::string UIAlternativeConfigurationIndexView::Title() const { return _title ? _title->GetText() : ""; }

void UIAlternativeConfigurationIndexView::Describe(Fields<UIAlternativeConfigurationIndexView>& f) {
    f.Base<HUDSelectableView>();
    f("title", &UIAlternativeConfigurationIndexView::_title).Required();
}

void UIAlternativeConfigurationPickerView::UpdateView(const std::vector<int32_t>& attempts, int32_t activeIndex) {
    for (UIAlternativeConfigurationIndexView* view : std::exchange(_itemViews, {})) {
        view->SelectSignal.RemoveAll(this);
        if (_elementsFactory) _elementsFactory->Release(*view);
    }
    if (!_elementsFactory) return;
    for (size_t i = 0; i < attempts.size(); ++i) {
        auto* view = _elementsFactory->Get<UIAlternativeConfigurationIndexView>();
        if (view == nullptr) continue;
        view->UpdateView(static_cast<int32_t>(i), attempts[i]);
        view->SelectSignal.Add(this, [this](HUDSelectableView& picked) {
            ChangeConfigurationSignal.Invoke(static_cast<UIAlternativeConfigurationIndexView&>(picked).BindedIndex);
        });
        view->SetSelected(static_cast<int32_t>(i) == activeIndex);
        _itemViews.push_back(view);
    }
}

void UIAlternativeConfigurationPickerView::OnEnable() {
    ViewUtils::Wire(_addButton, this, [this] { AddConfigurationSignal.Invoke(); }, true);
    ViewUtils::Wire(_removeButton, this, [this] { RemoveConfigurationSignal.Invoke(); }, true);
}

void UIAlternativeConfigurationPickerView::OnDisable() {
    ViewUtils::Wire(_addButton, this, {}, false);
    ViewUtils::Wire(_removeButton, this, {}, false);
}

void UIAlternativeConfigurationPickerView::Describe(Fields<UIAlternativeConfigurationPickerView>& f) {
    f.Base<EditorView>();
    f("elementsFactory", &UIAlternativeConfigurationPickerView::_elementsFactory).Required();
    f("addButton", &UIAlternativeConfigurationPickerView::_addButton);
    f("removeButton", &UIAlternativeConfigurationPickerView::_removeButton);
}

void UIAlternativeConfigurationCommonView::UpdateView(int32_t attempts) {
    _writing = true;
    if (_attemptsToActivateInputField) _attemptsToActivateInputField->SetTextWithoutNotify(std::to_string(attempts));
    _writing = false;
    _prevAttemptsToActivate = attempts;
}

void UIAlternativeConfigurationCommonView::EndEdit(const std::string& text) {
    if (_writing) return;
    if (const std::optional<int32_t> attempts = ParseWhole(text)) {
        AttemptsToActivateChangedSignal.Invoke(*attempts);
        return;
    }
    UpdateView(_prevAttemptsToActivate);
}

std::string UIAlternativeConfigurationCommonView::ShownText() const {
    return _attemptsToActivateInputField ? _attemptsToActivateInputField->GetText() : "";
}

void UIAlternativeConfigurationCommonView::OnEnable() {
    if (_attemptsToActivateInputField)
        _attemptsToActivateInputField->onEndEdit.Add(this, [this](const std::string& text) { EndEdit(text); });
}

void UIAlternativeConfigurationCommonView::OnDisable() {
    if (_attemptsToActivateInputField) _attemptsToActivateInputField->onEndEdit.RemoveAll(this);
}

void UIAlternativeConfigurationCommonView::Describe(Fields<UIAlternativeConfigurationCommonView>& f) {
    f.Base<EditorView>();
    f("attemptsToActivateInputField", &UIAlternativeConfigurationCommonView::_attemptsToActivateInputField).Required();
}

void UIAlternativeGeneratorsView::Describe(Fields<UIAlternativeGeneratorsView>& f) {
    f.Base<HUDColorsPercentageView>();
}

void UIAlternativeLevelAbilityView::Describe(Fields<UIAlternativeLevelAbilityView>& f) {
    f.Base<HUDColorsPercentageView>();
    f("boostersCount", &UIAlternativeLevelAbilityView::_boostersCount).Required();
}

// --- Configurations ----------------------------------------------------------------------------------------------

void UIConfigurationView::UpdateView(const Configuration& configuration) {
    _bindedConfiguration = configuration;
    if (_enabled) _enabled->SetIsOnWithoutNotify(configuration.Enabled);
    Dim(_content, configuration.Enabled, DisabledConfigurationOpacity);
    if (_index) _index->SetText(std::to_string(configuration.Index));
    ShowShares(_shares.Get(), configuration.Generators);
}

float UIConfigurationView::Opacity() const { return _content ? _content->alpha : 1.f; }

void UIConfigurationView::Wire(bool on) {
    if (_enabled) {
        _enabled->onValueChanged.RemoveAll(this);
        if (on)
            _enabled->onValueChanged.Add(
                this, [this](bool state) { ChangeActivitySignal.Invoke(_bindedConfiguration.Index, state); });
    }
    ViewUtils::Wire(_removeButton, this, [this] { RemoveSignal.Invoke(_bindedConfiguration.Index); }, on);
    if (_shares) {
        _shares->ColorPercentageChangedSignal.RemoveAll(this);
        if (on)
            _shares->ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
                ChangeColorPercentageSignal.Invoke(_bindedConfiguration.Index, color, percent);
            });
    }
}

void UIConfigurationView::OnEnable() { Wire(true); }
void UIConfigurationView::OnDisable() { Wire(false); }

void UIConfigurationView::Describe(Fields<UIConfigurationView>& f) {
    f.Base<EditorView>();
    f("enabledToggle", &UIConfigurationView::_enabled).Required();
    f("index", &UIConfigurationView::_index).Required();
    f("shares", &UIConfigurationView::_shares).Required();
    f("removeButton", &UIConfigurationView::_removeButton);
    f("content", &UIConfigurationView::_content);
}

void UIBasicConfigurationsView::UpdateView(const Configurations& configurations) {
    Clear();
    if (!_configurationsFactory) return;
    for (const Configuration& configuration : configurations) {
        auto* row = _configurationsFactory->Get<UIConfigurationView>();
        if (row == nullptr) continue;
        row->UpdateView(configuration);
        row->RemoveSignal.Add(this, [this](int32_t index) { RemoveSignal.Invoke(index); });
        row->ChangeActivitySignal.Add(this,
                                      [this](int32_t index, bool state) { ChangeActivitySignal.Invoke(index, state); });
        row->ChangeColorPercentageSignal.Add(this, [this](int32_t index, ElementColor color, int32_t percent) {
            ChangeColorPercentageSignal.Invoke(index, color, percent);
        });
        _rows.push_back(row);
    }
}

void UIBasicConfigurationsView::Clear() {
    for (UIConfigurationView* row : std::exchange(_rows, {})) {
        row->RemoveSignal.RemoveAll(this);
        row->ChangeActivitySignal.RemoveAll(this);
        row->ChangeColorPercentageSignal.RemoveAll(this);
        if (_configurationsFactory) _configurationsFactory->Release(*row);
    }
}

void UIBasicConfigurationsView::OnEnable() {
    ViewUtils::Wire(_addButton, this, [this] { AddSignal.Invoke(); }, true);
}
void UIBasicConfigurationsView::OnDisable() { ViewUtils::Wire(_addButton, this, {}, false); }

void UIBasicConfigurationsView::Describe(Fields<UIBasicConfigurationsView>& f) {
    f.Base<EditorView>();
    f("configurationsFactory", &UIBasicConfigurationsView::_configurationsFactory).Required();
    f("addButton", &UIBasicConfigurationsView::_addButton);
}

void UIActiveConfigurationsView::Describe(Fields<UIActiveConfigurationsView>& f) {
    f.Base<UIBasicConfigurationsView>();
}

// --- Conditions --------------------------------------------------------------------------------------------------

void UIConditionPropertyView::UpdateView(ConditionProperty property, const std::string& title, int32_t value) {
    _bindedProperty = property;
    if (_title) _title->SetText(title);
    _writing = true;
    if (_valueInputField) _valueInputField->SetTextWithoutNotify(std::to_string(value));
    _writing = false;
    _prevValue = value;
}

void UIConditionPropertyView::EndEdit(const std::string& text) {
    if (_writing) return;
    if (const std::optional<int32_t> value = ParseWhole(text)) {
        ValueChangedSignal.Invoke(_bindedProperty, *value);
        return;
    }
    Console::Info("Condition value \"{}\" is not a whole number", text);
    UpdateView(_bindedProperty, Title(), _prevValue);
}

std::string UIConditionPropertyView::Title() const { return _title ? _title->GetText() : ""; }
std::string UIConditionPropertyView::ShownText() const { return _valueInputField ? _valueInputField->GetText() : ""; }

void UIConditionPropertyView::OnEnable() {
    if (_valueInputField) _valueInputField->onEndEdit.Add(this, [this](const std::string& text) { EndEdit(text); });
}

void UIConditionPropertyView::OnDisable() {
    if (_valueInputField) _valueInputField->onEndEdit.RemoveAll(this);
}

void UIConditionPropertyView::Describe(Fields<UIConditionPropertyView>& f) {
    f.Base<EditorView>();
    f("title", &UIConditionPropertyView::_title).Required();
    f("valueInputField", &UIConditionPropertyView::_valueInputField).Required();
}

void UIConditionKindView::UpdateView(ConditionKind kind, ConditionProperty property,
                                     const ConditionPropertyModel& model) {
    Clear();
    _bindedKind = kind;
    _bindedProperty = property;
    if (_valueFields) {
        _field = _valueFields->Get<UIConditionPropertyView>();
        if (_field != nullptr) {
            _field->UpdateView(property, std::string(NameOf(kind)) + " done " + NameOf(property), model.value);
            _field->ValueChangedSignal.Add(this, [this](ConditionProperty changed, int32_t value) {
                PropertyValueChangedSignal.Invoke(_bindedKind, changed, value);
            });
        }
    }
    ShowShares(_shares.Get(), model.colorsSettings);
}

void UIConditionKindView::Clear() {
    if (_field != nullptr) {
        _field->ValueChangedSignal.RemoveAll(this);
        if (_valueFields) _valueFields->Release(*_field);
        _field = nullptr;
    }
}

void UIConditionKindView::OnEnable() {
    if (_shares)
        _shares->ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
            ChangeColorPercentageSignal.Invoke(_bindedKind, _bindedProperty, color, percent);
        });
}

void UIConditionKindView::OnDisable() {
    if (_shares) _shares->ColorPercentageChangedSignal.RemoveAll(this);
}

void UIConditionKindView::Describe(Fields<UIConditionKindView>& f) {
    f.Base<EditorView>();
    f("valueFields", &UIConditionKindView::_valueFields).Required();
    f("shares", &UIConditionKindView::_shares).Required();
}

void UIConditionView::UpdateView(const Condition& condition) {
    _bindedCondition = condition.Index;
    Clear();
    UpdateActivity(condition.IsEnabled);
    if (_title) _title->SetText("Condition " + std::to_string(condition.Index));
    for (const auto& [kind, properties] : condition.Properties) {
        for (const auto& [property, model] : properties) {
            if (kind == ConditionKind::Moves && _valueFields) {
                auto* field = _valueFields->Get<UIConditionPropertyView>();
                if (field == nullptr) continue;
                if (_kindArea) field->Object().SetParent(_kindArea.Get(), Keep::Local);
                field->UpdateView(property, std::string(NameOf(kind)) + " " + NameOf(property), model.value);
                field->ValueChangedSignal.Add(this, [this, kind](ConditionProperty changed, int32_t value) {
                    PropertyValueChangedSignal.Invoke(kind, changed, value);
                });
                _fields.push_back(field);
            } else if (kind == ConditionKind::Goals && _kindViews) {
                auto* view = _kindViews->Get<UIConditionKindView>();
                if (view == nullptr) continue;
                if (_kindArea) view->Object().SetParent(_kindArea.Get(), Keep::Local);
                view->UpdateView(kind, property, model);
                view->PropertyValueChangedSignal.Add(
                    this, [this](ConditionKind changedKind, ConditionProperty changed, int32_t value) {
                        PropertyValueChangedSignal.Invoke(changedKind, changed, value);
                    });
                view->ChangeColorPercentageSignal.Add(this, [this](ConditionKind changedKind, ConditionProperty changed,
                                                                   ElementColor color, int32_t share) {
                    ChangeColorPercentageSignal.Invoke(changedKind, changed, color, share);
                });
                _kinds.push_back(view);
            }
        }
    }
    if (_configurations) _configurations->UpdateView(condition.ConfigurationsList);
}

void UIConditionView::UpdateActivity(bool enabled) {
    if (_enabled) _enabled->SetIsOnWithoutNotify(enabled);
    Dim(_content, enabled, DisabledConditionOpacity);
}

void UIConditionView::Clear() {
    if (_configurations) _configurations->Clear();
    for (UIConditionPropertyView* field : std::exchange(_fields, {})) {
        field->ValueChangedSignal.RemoveAll(this);
        if (_valueFields) _valueFields->Release(*field);
    }
    for (UIConditionKindView* view : std::exchange(_kinds, {})) {
        view->Clear();
        view->PropertyValueChangedSignal.RemoveAll(this);
        view->ChangeColorPercentageSignal.RemoveAll(this);
        if (_kindViews) _kindViews->Release(*view);
    }
}

float UIConditionView::Opacity() const { return _content ? _content->alpha : 1.f; }
bool UIConditionView::IsInteractable() const { return !_content || _content->interactable; }

std::vector<std::string> UIConditionView::Titles() const {
    std::vector<std::string> titles;
    titles.reserve(_fields.size() + _kinds.size());
    for (const UIConditionPropertyView* field : _fields) titles.push_back(field->Title() + " " + field->ShownText());
    for (const UIConditionKindView* view : _kinds)
        if (view->ValueField() != nullptr)
            titles.push_back(view->ValueField()->Title() + " " + view->ValueField()->ShownText());
    return titles;
}

void UIConditionView::Wire(bool on) {
    if (_enabled) {
        _enabled->onValueChanged.RemoveAll(this);
        if (on) _enabled->onValueChanged.Add(this, [this](bool state) { ActivityChangedSignal.Invoke(state); });
    }
    ViewUtils::Wire(_removeButton, this, [this] { RemoveClickedSignal.Invoke(); }, on);
}

void UIConditionView::OnEnable() { Wire(true); }
void UIConditionView::OnDisable() { Wire(false); }

void UIConditionView::Describe(Fields<UIConditionView>& f) {
    f.Base<EditorView>();
    f("enabledToggle", &UIConditionView::_enabled).Required();
    f("title", &UIConditionView::_title);
    f("content", &UIConditionView::_content);
    f("kindArea", &UIConditionView::_kindArea).Required();
    f("valueFields", &UIConditionView::_valueFields).Required();
    f("kindViews", &UIConditionView::_kindViews).Required();
    f("configurations", &UIConditionView::_configurations).Required();
    f("removeButton", &UIConditionView::_removeButton);
}

void UIAvailableConditionsView::UpdateView(const Conditions& conditions) {
    for (UIConditionView* view : std::exchange(_conditions, {})) {
        view->Clear();
        if (_conditionsFactory) _conditionsFactory->Release(*view);
    }
    if (!_conditionsFactory) return;
    for (const Condition& condition : conditions) {
        auto* view = _conditionsFactory->Get<UIConditionView>();
        if (view == nullptr) continue;
        view->UpdateView(condition);
        _conditions.push_back(view);
    }
}

void UIAvailableConditionsView::OnEnable() {
    ViewUtils::Wire(_addButton, this, [this] { CreateConditionSignal.Invoke(ConditionTarget::MovesAndGoals); }, true);
}

void UIAvailableConditionsView::OnDisable() { ViewUtils::Wire(_addButton, this, {}, false); }

void UIAvailableConditionsView::Describe(Fields<UIAvailableConditionsView>& f) {
    f.Base<EditorView>();
    f("conditionsFactory", &UIAvailableConditionsView::_conditionsFactory).Required();
    f("addButton", &UIAvailableConditionsView::_addButton);
}

// --- Configurations to paint with --------------------------------------------------------------------------------

void HUDSpecificConfigurationView::UpdateView(const Configuration& configuration) {
    _bindedIndex = configuration.Index;
    if (_title) _title->SetText(std::to_string(configuration.Index));
}

void HUDSpecificConfigurationView::Describe(Fields<HUDSpecificConfigurationView>& f) {
    f.Base<HUDSelectableView>();
    f("title", &HUDSpecificConfigurationView::_title).Required();
}

void HUDAvailableConfigurationsView::UpdateView(const std::vector<Configuration>& configurations) {
    for (const auto& [index, entry] : std::exchange(_entries, {})) {
        entry->SelectSignal.RemoveAll(this);
        if (_entriesFactory) _entriesFactory->Release(*entry);
    }
    if (!_entriesFactory) return;
    for (const Configuration& configuration : configurations) {
        if (_entries.contains(configuration.Index)) continue;
        auto* entry = _entriesFactory->Get<HUDSpecificConfigurationView>();
        if (entry == nullptr) continue;
        entry->UpdateView(configuration);
        entry->SelectSignal.Add(this, [this](HUDSelectableView& picked) {
            ConditionSelectedSignal.Invoke(static_cast<HUDSpecificConfigurationView&>(picked).BindedIndex());
        });
        _entries.emplace(configuration.Index, entry);
    }
}

void HUDAvailableConfigurationsView::Select(int32_t index) {
    for (const auto& [held, entry] : _entries) entry->SetSelected(held == index);
}

void HUDAvailableConfigurationsView::Describe(Fields<HUDAvailableConfigurationsView>& f) {
    f.Base<EditorView>();
    f("entriesFactory", &HUDAvailableConfigurationsView::_entriesFactory).Required();
}

void UIAlternativeConfigurationsPopUpView::Describe(Fields<UIAlternativeConfigurationsPopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
}

}  // namespace hv::editor

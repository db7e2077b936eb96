/*
 * Joins the pull and push panel and the randomise pop-up to the editor's signals. A view turns
 * presses into its own events; its mediator answers them with raised signals and writes what comes
 * back into the view. On the panel, pull and push first ask for a confirmation, and the transfer
 * is raised only when a yes with the matching reason arrives. On the pop-up the fields are read at
 * the press, the row numbers are checked, and one request is sent, whose outcome replaces the
 * status line.
 */
#include "editor/sheets/SheetsViews.hpp"

#include "editor/base/widgets/ViewUtils.hpp"
#include "platform/core/Math.hpp"

#include <charconv>

#include "editor/base/Confirmation.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(UIPullProgressionFlowButtonView);
HV_COMPONENT(UIPushProgressionFlowButtonView);
HV_COMPONENT(UILevelProgressionMappingSettingsView);
HV_COMPONENT(UISheetsRandomizePopUpView);

namespace {

constexpr Color Succeeded = Color::FromRgb(0x2E8B3A);
constexpr Color Refused = Color::FromRgb(0xD03A2F);

// Cuts blanks at both ends but not tabs, and keeps those inside: "  A 1 " has its first other
// character at 2 and its last at 4, so 4 - 2 + 1 = 3 characters remain, "A 1". An unbound field
// reads as empty.
std::string Trimmed(const Handle<InputField>& field) {
    if (!field) return {};
    const std::string& text = field->GetText();
    const auto first = text.find_first_not_of(' ');
    // A text of blanks has no first character to cut from, and substr would throw on npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number must fill the whole trimmed text: "12a" stops at the a and gives nothing, as does a
// value too large for int. A leading minus is read, a leading plus is not, so a caller that needs
// a range has to check it.
std::optional<int> WholeNumber(const Handle<InputField>& field) {
    const std::string text = Trimmed(field);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// ProgressionFlowButtonMediator sends this reason with its question and compares it with the
// reason in the answer, so both must be the same text.
void UIProgressionFlowButtonView::Describe(Fields<UIProgressionFlowButtonView>& f) {
    f.Base<HUDSelectableView>();
    f("confirmationReason", &UIProgressionFlowButtonView::_confirmationReason);
}

// The mapping panel

void UILevelProgressionMappingSettingsView::Describe(Fields<UILevelProgressionMappingSettingsView>& f) {
    f.Base<EditorView>();
    f("selectAllButton", &UILevelProgressionMappingSettingsView::_selectAllButton);
    f("pullButton", &UILevelProgressionMappingSettingsView::_pullButton);
    f("pushButton", &UILevelProgressionMappingSettingsView::_pushButton);
    // UpdateView uses the factory without a null check, so it has to be bound.
    f("propertyViewFactory", &UILevelProgressionMappingSettingsView::_propertyViewFactory).Required();
}

void UILevelProgressionMappingSettingsView::OnEnable() {
    ViewUtils::Wire(_selectAllButton, this, [this] { SelectAllSignal.Invoke(); }, true);
    ViewUtils::Wire(_pullButton, this, [this] { PullSignal.Invoke(); }, true);
    ViewUtils::Wire(_pushButton, this, [this] { PushSignal.Invoke(); }, true);
}

void UILevelProgressionMappingSettingsView::OnDisable() {
    ViewUtils::Wire(_selectAllButton, this, {}, false);
    ViewUtils::Wire(_pullButton, this, {}, false);
    ViewUtils::Wire(_pushButton, this, {}, false);
}

// Rebuilds the whole list: the old switches go back to the factory, then one is fetched for each
// property. The list holds plain pointers and deletes nothing.
void UILevelProgressionMappingSettingsView::UpdateView(const OrderedMap<std::string, bool>& properties) {
    for (const auto& [key, view] : _bindedPropertyViews) {
        // Comes before the release, because a switch that is handed out again with its old handler
        // would report one change twice.
        view->ChangeSignal.RemoveAll(this);
        _propertyViewFactory->Release(*view);
    }
    _bindedPropertyViews.clear();
    for (const auto& [key, flag] : properties) {
        PropertyToggleView* view = _propertyViewFactory->Get<PropertyToggleView>();
        // A property without a switch is left out of the list, so Toggle finds nothing for it.
        if (!view) continue;
        view->UpdateView(key, flag);
        // Added after the first value is set, so that filling the switch cannot pass for a change
        // by the user.
        view->ChangeSignal.Add(
            this, [this](const std::string& property, bool value) { ChangePropertySignal.Invoke(property, value); });
        _bindedPropertyViews.emplace_back(key, view);
    }
}

void UILevelProgressionMappingSettingsView::UpdateProperty(const std::string& key, bool flag) {
    if (PropertyToggleView* view = Toggle(key)) view->UpdateValue(flag);
}

// Null means that the key has no switch; the mediator takes this as the sign to rebuild the list.
PropertyToggleView* UILevelProgressionMappingSettingsView::Toggle(const std::string& key) const {
    for (const auto& [bound, view] : _bindedPropertyViews) {
        if (bound == key) return view;
    }
    return nullptr;
}

void UILevelProgressionMappingSettingsMediator::OnRegister() {
    using namespace CommonConfirmationReasons;
    Listen<LevelProgressionMappingPropertyChangedSignal>(this, [this](const std::string& key, bool flag) {
        // A known key changes its one switch in place. An unknown one means the list no longer
        // fits the model, so it is built again from all properties.
        if (View().Toggle(key)) {
            View().UpdateProperty(key, flag);
        } else {
            View().UpdateView(_model->Properties());
        }
    });
    // The reason tells the two questions apart; a no, or a yes to some other question, raises
    // nothing here.
    Listen<ConfirmationReceivedSignal>(this, [this](const std::string& reason, bool yes) {
        if (!yes) return;
        if (reason == PullLevelProgressionMappingReason) Raise<PullProgressionFlowSignal>();
        if (reason == PushLevelProgressionMappingReason) Raise<PushProgressionFlowSignal>();
    });
    View().SelectAllSignal.Add(this, [this] {
        // Walks a copy, because each raised signal asks for a change to the same properties and
        // could disturb a walk over the model's own map. Properties that are already on are
        // requested too.
        for (const auto& [key, flag] : OrderedMap<std::string, bool>(_model->Properties()))
            Raise<ChangeLevelProgressionMappingPropertySignal>(key, true);
    });
    // The switch does not write to the model itself; it asks for the change, and the changed
    // signal handled above brings the value back to the panel.
    View().ChangePropertySignal.Add(this, [this](const std::string& key, bool flag) {
        Raise<ChangeLevelProgressionMappingPropertySignal>(key, flag);
    });
    View().PullSignal.Add(this,
                          [this] { Raise<RequestConfirmationSignal>(std::string(PullLevelProgressionMappingReason)); });
    View().PushSignal.Add(this,
                          [this] { Raise<RequestConfirmationSignal>(std::string(PushLevelProgressionMappingReason)); });
    View().UpdateView(_model->Properties());
}

// These handlers capture the mediator, so they must leave the view before the mediator goes.
void UILevelProgressionMappingSettingsMediator::OnRemove() {
    View().SelectAllSignal.RemoveAll(this);
    View().ChangePropertySignal.RemoveAll(this);
    View().PullSignal.RemoveAll(this);
    View().PushSignal.RemoveAll(this);
}

// The randomiser

void UISheetsRandomizePopUpView::Describe(Fields<UISheetsRandomizePopUpView>& f) {
    f.Base<UIAnimatedPopUpView>();
    f("worksheetNameInputField", &UISheetsRandomizePopUpView::_worksheetNameInputField).Required();
    f("sourceColumnInputField", &UISheetsRandomizePopUpView::_sourceColumnInputField).Required();
    f("destColumnInputField", &UISheetsRandomizePopUpView::_destColumnInputField).Required();
    f("minIndexInputField", &UISheetsRandomizePopUpView::_minIndexInputField).Required();
    f("maxIndexInputField", &UISheetsRandomizePopUpView::_maxIndexInputField).Required();
    // SetResult and StatusText use the text without a null check.
    f("statusText", &UISheetsRandomizePopUpView::_statusText).Required();
    f("randomizeButton", &UISheetsRandomizePopUpView::_randomizeButton).Required();
}

void UISheetsRandomizePopUpView::OnEnable() {
    UIAnimatedPopUpView::OnEnable();
    ViewUtils::Wire(_randomizeButton, this, [this] { RandomizeClickedSignal.Invoke(); }, true);
}

// Undoes OnEnable in reverse order: the button first, the base pop-up last.
void UISheetsRandomizePopUpView::OnDisable() {
    ViewUtils::Wire(_randomizeButton, this, {}, false);
    UIAnimatedPopUpView::OnDisable();
}

std::string UISheetsRandomizePopUpView::WorksheetName() const { return Trimmed(_worksheetNameInputField); }
std::string UISheetsRandomizePopUpView::SourceColumn() const { return Trimmed(_sourceColumnInputField); }
std::string UISheetsRandomizePopUpView::DestColumn() const { return Trimmed(_destColumnInputField); }
std::optional<int> UISheetsRandomizePopUpView::MinIndex() const { return WholeNumber(_minIndexInputField); }
std::optional<int> UISheetsRandomizePopUpView::MaxIndex() const { return WholeNumber(_maxIndexInputField); }

// The success colour also serves for the progress line, so it means "not refused" rather than
// "finished".
void UISheetsRandomizePopUpView::SetResult(bool success, const std::string& text) {
    _statusText->SetText(text);
    _statusText->color = success ? Succeeded : Refused;
}

const std::string& UISheetsRandomizePopUpView::StatusText() const { return _statusText->GetText(); }

void UISheetsRandomizePopUpMediator::OnRegister() {
    // The error text is shown only on a failure; a success has a fixed line.
    Listen<SheetRandomizedSignal>(this, [this](bool success, const std::string& error) {
        View().SetResult(success, success ? "Randomize successful" : error);
    });
    View().RandomizeClickedSignal.Add(this, [this] {
        const std::optional<int> minIndex = View().MinIndex();
        const std::optional<int> maxIndex = View().MaxIndex();
        // Both numbers must be present before they are dereferenced below. The sheet and column
        // names are passed on as typed, even when empty, and the order of the two rows is not
        // compared here.
        if (!minIndex || !maxIndex) return View().SetResult(false, "The first and last rows are whole numbers");
        // Set before the request is raised: if the result arrives during the raise, setting it
        // afterwards would cover the result with the progress line.
        View().SetResult(true, "Randomizing...");
        Raise<RandomizeSheetSignal>(RandomizeSheetDTO{View().WorksheetName(), View().SourceColumn(),
                                                      View().DestColumn(), *minIndex, *maxIndex});
    });
}

void UISheetsRandomizePopUpMediator::OnRemove() { View().RandomizeClickedSignal.RemoveAll(this); }

}  // namespace hv::editor

/*
 * Links an input field to a remembered number. The end of an edit goes through the virtual
 * `Parse`: an accepted number is shown in its `Format` and sent to listeners, refused text gives
 * way to the remembered value. The field is listened to between `OnEnable` and `OnDisable`.
 */
#include "editor/base/widgets/NumberFieldView.hpp"

#include "editor/base/widgets/NumberEntry.hpp"
#include "platform/widgets/controls/InputField.hpp"

namespace hv::editor {

HV_COMPONENT(NumberFieldView);

void NumberFieldView::Describe(Fields<NumberFieldView>& f) {
    f.Base<EditorView>();
    f("field", &NumberFieldView::_field).Required();
}

void NumberFieldView::SetValue(int32_t value) {
    _value = value;
    _writing = true;
    _field->SetTextWithoutNotify(Format(value));
    _writing = false;
    OnValueShown();
}

void NumberFieldView::EndEdit(const std::string& text) {
    // Skips an end of edit that arrives while the view itself is writing the field.
    if (_writing) return;
    if (const std::optional<int32_t> value = Parse(text)) {
        // The field shows the number as it was taken ("0150" reads 150); what the listeners write comes after.
        _writing = true;
        _field->SetTextWithoutNotify(Format(*value));
        _writing = false;
        // `_value` still holds the earlier number here, since only `SetValue` changes it.
        ValueChangedSignal.Invoke(*value);
        return;
    }
    SetValue(_value);
}

std::optional<int32_t> NumberFieldView::Parse(const std::string& text) const { return ParseWholeNumber(text); }

void NumberFieldView::OnEnable() {
    EditorView::OnEnable();
    _field->onEndEdit.Add(this, [this](const std::string& text) { EndEdit(text); });
}

void NumberFieldView::OnDisable() {
    _field->onEndEdit.RemoveAll(this);
    EditorView::OnDisable();
}

}  // namespace hv::editor

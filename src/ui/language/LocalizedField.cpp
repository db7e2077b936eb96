/*
 * Writes localized text into a label that is looked up on first use and remembered; the formatted
 * variant puts the value into a pattern first.
 */
#include "ui/language/LocalizedField.hpp"

#include "platform/core/Strings.hpp"
#include "platform/scene/Template.hpp"

namespace hv::ui {

HV_COMPONENT(LocalizedField);
HV_COMPONENT(LocalizedFormattedField);

void LocalizedField::SetLocalizedValue(const std::string& value) {
    if (!_text) _text = Object().GetComponent<Text>();
    if (_text) _text->SetText(value);
}

void LocalizedField::Describe(Fields<LocalizedField>& f) {
    f("key", &LocalizedField::Key);
    f("text", &LocalizedField::_text);
}

void LocalizedFormattedField::SetLocalizedValue(const std::string& value) {
    // With Format "Level {0}" the value "7" gives "Level 7"; a Format without "{0}" drops the
    // value.
    LocalizedField::SetLocalizedValue(ReplaceAll(Format, "{0}", value));
}

void LocalizedFormattedField::Describe(Fields<LocalizedFormattedField>& f) {
    f.Base<LocalizedField>();
    f("format", &LocalizedFormattedField::Format);
}

}  // namespace hv::ui

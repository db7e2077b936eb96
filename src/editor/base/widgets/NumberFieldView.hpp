#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editor/wiring/Mediation.hpp"
#include "platform/core/Event.hpp"

namespace hv {
class InputField;
}

namespace hv::editor {

/// A number that the designer types into a field. The field shows the last value written and takes a new one at the
/// end of an edit: text that the parser refuses gets the last value back and tells nobody.
class NumberFieldView : public EditorView {
public:
    /// An accepted edit.
    Event<int32_t> ValueChangedSignal;

    /// Shows the value without treating the write as an edit, and remembers it.
    void SetValue(int32_t value);
    int32_t Value() const { return _value; }
    /// What the designer ends an edit with.
    void EndEdit(const std::string& text);
    InputField& Field() const { return *_field; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<NumberFieldView>& f);

protected:
    virtual std::optional<int32_t> Parse(const std::string& text) const;
    virtual std::string Format(int32_t value) const { return std::to_string(value); }
    /// Runs after every write of a value.
    virtual void OnValueShown() {}

private:
    Handle<InputField> _field;
    int32_t _value = 0;
    bool _writing = false;
};

}  // namespace hv::editor

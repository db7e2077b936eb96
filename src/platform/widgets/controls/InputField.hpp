#pragma once

#include <string>

#include "platform/core/Event.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "platform/widgets/controls/TextEditor.hpp"
#include "platform/widgets/events/MethodCall.hpp"

namespace hv {

class Text;

enum class InputFilter { Any, Digits, Integer };
HV_ENUM(InputFilter, Any, Digits, Integer)

/// A text that the player types. It is always shown literally, and scrolls inside its label when it is too long.
class InputField : public Control, public IClickHandler, public IDragHandler {
public:
    /// Raised on a real change only, by typing or from code.
    Event<const std::string&> onValueChanged;
    /// The focus was lost, for whatever reason but the field being switched off.
    Event<const std::string&> onEndEdit;
    /// Enter in a single-line field; the end of editing follows.
    Event<const std::string&> onSubmit;
    Event<bool> onFocusChanged;

    /// Gets the text, the position and a typed or pasted character; returns what to insert, or 0 for nothing.
    Delegate<char32_t(const std::string&, int, char32_t)> validator;
    InputFilter filter = InputFilter::Any;
    /// In characters; 0 is no limit.
    int characterLimit = 0;

    const std::string& GetText() const { return _text; }
    /// The limit applies, but neither filter nor validator.
    void SetText(const std::string& text) { Assign(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

    bool IsPassword() const { return _isPassword; }
    void SetPassword(bool password);
    void SetMultiLine(bool multiLine) { _isMultiLine = multiLine; }
    Text& Label() const { return *_label; }
    SceneObject* Placeholder() const { return _placeholder.Get(); }

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();
    int CaretPosition() const { return _editor.Caret(); }
    void SetCaretPosition(int position);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override {}
    /// Dragging along the text selects; up and down is left to a list around a single line.
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { PutCaretAt(event.position, true); }
    void OnSelect() override;
    void OnDeselect() override { EndEditing(true); }
    void OnKey(const KeyStroke& stroke) override;

    static void Describe(Fields<InputField>& f);

private:
    class Caret;

    void Assign(const std::string& text, bool notify);
    void EndEditing(bool notify);
    void Type(std::string_view text);
    /// What goes in for a typed character, or 0.
    char32_t Admit(char32_t character) const;
    void Edit(const KeyStroke& stroke);
    void MoveByLines(int lines, bool select);
    void PutCaretAt(Vec2 screenPoint, bool select);
    /// Takes over what the editor holds, and says so if that is a change.
    void Commit(bool notify);
    void Show();
    void ScrollToCaret();

    std::string _text;
    TextEditor _editor;
    Handle<Text> _label;
    Handle<SceneObject> _placeholder;
    Handle<Component> _caret;
    MethodCall _boundEndEdit;
    bool _isMultiLine = false;
    bool _isPassword = false;
    bool _isFocused = false;
    double _lastEditTime = 0;
};

}  // namespace hv

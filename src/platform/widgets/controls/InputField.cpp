/*
 * Edits text in a TextEditor and mirrors it in a label. Keys go through OnKey to Edit or Type,
 * which change only the editor; Commit then copies its content to _text, calls Show to update the
 * label, and raises onValueChanged if the text differs. Focus follows the EventSystem's selection:
 * OnSelect starts editing and adds the Caret widget, EndEditing removes it. Caret positions index
 * the editor and the label's text block alike, so the label must show exactly one character for
 * each one in the editor.
 */
#include "platform/widgets/controls/InputField.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv {
namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;
constexpr Color SelectionColor = Color::FromRgb(0x1e8fef, 0.3f);
constexpr char32_t PasswordDot = U'•';

bool IsAsciiDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

HV_COMPONENT(InputField);

/// Sits on the label while the field has the focus, and draws the caret and the selection over it.
class InputField::Caret final : public Widget {
public:
    Handle<InputField> field;

    void Draw(Painter& painter) override {
        if (!field) return;
        const TextEditor& editor = field->_editor;
        Text& label = field->Label();
        const TextBlock& block = label.Block();
        const auto paint = [&](Rect area, const Color& color) {
            const Vec2 scroll = label.scroll.value_or(Vec2(0));
            // Wider than the label by half a caret on each side, so that a caret at the very edge
            // is not cut.
            const Rect box = Rect::FromCenter(LocalRect().Center(), LocalRect().Size() + CaretWidth);
            area = Rect::FromMinMax(area.Min() + scroll, area.Max() + scroll).Intersection(box);
            if (!area.IsEmpty()) painter.Stretched({}, area, color);
        };

        for (int i = editor.SelectionStart(); i < editor.SelectionEnd(); ++i) {
            // Painted character by character. A pair that straddles a line break is skipped, since
            // the box around both would cover parts of two lines.
            if (block.LineOf(i) == block.LineOf(i + 1))
                paint(block.CursorRect(i).Union(block.CursorRect(i + 1)), SelectionColor);
        }
        // Lit for the first half of each second since the last edit. Show resets that time, so the
        // caret is visible right after a key.
        if (std::fmod(Time::UnscaledNow() - field->_lastEditTime, BlinkSeconds) < BlinkSeconds / 2) {
            const Rect cursor = block.CursorRect(editor.Caret());
            paint(Rect::FromCenter(cursor.Center(), {CaretWidth, cursor.height}), label.color);
        }
    }
};

void InputField::SetPassword(bool password) {
    _isPassword = password;
    if (IsActiveAndEnabled()) Show();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    EventSystem::Select(&Object());
    // Does nothing if the field already has the focus, so a second call is harmless.
    OnSelect();
}

void InputField::Unfocus() {
    // Leaves the selection alone if another object holds it.
    if (EventSystem::Selected() == &Object()) EventSystem::Select(nullptr);
}

void InputField::SetCaretPosition(int position) {
    _editor.MoveTo(position, false);
    if (IsActiveAndEnabled()) Show();
}

void InputField::OnEnable() {
    Control::OnEnable();
    TextStyle style = _label->Style();
    // Tags must appear as typed, or the label's positions would no longer match the editor's. A
    // single line does not wrap or shrink; it scrolls.
    style.richText = false;
    style.fit = false;
    style.wrap = _isMultiLine;
    _label->SetStyle(style);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Comes before Unfocus: once the focus flag is cleared, a further EndEditing returns at once,
    // so disabling the field does not raise onEndEdit.
    EndEditing(false);
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnSelect();
    // Must follow OnSelect, which puts the caret at the end of the text.
    PutCaretAt(event.position, false);
}

bool InputField::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A single line takes only drags that go more sideways than up or down: (30, 10) is accepted,
    // (10, 30) is not.
    return _isFocused && (_isMultiLine || way.x > way.y);
}

void InputField::OnSelect() {
    if (_isFocused || !IsInteractable() || EventSystem::Selected() != &Object()) return;
    // Set before the caret is placed, because Show scrolls to the caret only in a focused field.
    _isFocused = true;
    Caret& caret = _label->Object().AddComponent<Caret>();
    caret.field = this;
    _caret = caret;
    Keyboard::SetVisible(true);
    SetCaretPosition(_editor.Length());
    onFocusChanged.Invoke(true);
}

void InputField::EndEditing(bool notify) {
    // Clears the flag and tests its old value in one step, so each focus ends once, even if a
    // handler leads back here.
    if (!std::exchange(_isFocused, false)) return;
    Keyboard::SetVisible(false);
    if (_caret) {
        _caret->SetEnabled(false);
        _caret->Destroy();
    }
    if (_label) _label->scroll = Vec2(0);
    onFocusChanged.Invoke(false);
    if (!notify) return;
    // A copy, so both handlers get the same text even if the first one changes the field.
    const std::string text = _text;
    _boundEndEdit.Invoke(text);
    onEndEdit.Invoke(text);
}

void InputField::OnKey(const KeyStroke& stroke) {
    if (!_isFocused || !IsInteractable()) return;
    if (!stroke.text.empty()) {
        Type(stroke.text);
    } else if (stroke.key == Key::Escape || stroke.key == Key::Tab) {
        return Unfocus();
    } else if (stroke.key == Key::Enter && !_isMultiLine) {
        onSubmit.Invoke(std::string(_text));
        return Unfocus();
    } else {
        Edit(stroke);
    }
    // Reached by caret movements too: Commit then raises nothing, but Show still scrolls to the
    // caret and restarts its blinking.
    Commit(true);
}

void InputField::Edit(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Enter: return Type("\n");
        case Key::Backspace: return _editor.Erase(-1);
        case Key::Delete: return _editor.Erase(1);
        case Key::Left: return _editor.Step(-1, stroke.shift);
        case Key::Right: return _editor.Step(1, stroke.shift);
        case Key::Up: return MoveByLines(-1, stroke.shift);
        case Key::Down: return MoveByLines(1, stroke.shift);
        case Key::Home: return _editor.MoveTo(0, stroke.shift);
        case Key::End: return _editor.MoveTo(_editor.Length(), stroke.shift);
        case Key::SelectAll: return _editor.SelectAll();
        case Key::Paste: return Type(Keyboard::Clipboard());
        case Key::Copy:
        case Key::Cut:
            // A password is never put on the clipboard, though Cut still erases the selection.
            if (_editor.HasSelection() && !_isPassword) Keyboard::SetClipboard(unicode::Encode(_editor.Selection()));
            if (stroke.key == Key::Cut) _editor.EraseSelection();
            return;
        default: return;
    }
}

void InputField::Type(std::string_view text) {
    for (const char32_t typed : unicode::Decode(text)) {
        // Selected characters do not count, as the typed one replaces them. With a limit of 10, a
        // full field with 3 selected keeps 7 and takes 3 more.
        const int kept = _editor.Length() - (_editor.SelectionEnd() - _editor.SelectionStart());
        if (characterLimit > 0 && kept >= characterLimit) return;
        if (const char32_t character = Admit(typed)) _editor.Insert(character);
    }
}

// Returns the character to insert, or 0 to drop it. The validator comes last, sees the text as it
// is before the insertion, and may put another character in place of the typed one.
char32_t InputField::Admit(char32_t character) const {
    if (character == U'\n' ? !_isMultiLine : unicode::IsControl(character)) return 0;
    const int position = _editor.SelectionStart();
    if (filter != InputFilter::Any) {
        // Nothing may go in front of a minus sign: in "-5" with the caret at 0, a 3 would give
        // "3-5". A selection that includes the sign ends after 0, so it can be replaced.
        const bool isBeforeSign = _editor.SelectionEnd() == 0 && _editor.Content().starts_with(U'-');
        const bool isSign = filter == InputFilter::Integer && character == U'-' && position == 0;
        if (isBeforeSign || !(isSign || IsAsciiDigit(character))) return 0;
    }
    return validator ? validator(unicode::Encode(_editor.Content()), position, character) : character;
}

void InputField::MoveByLines(int lines, bool select) {
    const TextBlock& block = _label->Block();
    const int line = block.LineOf(_editor.Caret()) + lines;
    // Above the first line the caret goes to the start of the text, below the last line to its
    // end.
    if (line < 0 || line >= std::ssize(block.Lines())) return _editor.MoveTo(line < 0 ? 0 : _editor.Length(), select);
    _editor.MoveTo(block.CursorAt({block.CursorRect(_editor.Caret()).x, block.Lines()[line].area.Center().y}), select);
}

void InputField::PutCaretAt(Vec2 screenPoint, bool select) {
    if (!_isFocused) return;
    // The block's positions do not include the scroll, which Caret::Draw adds. With a scroll of
    // -40, a tap at x = 10 means 50 in the block.
    const Vec2 point = Canvas::ScreenToLocal(_label->Object(), screenPoint) - _label->scroll.value_or(Vec2(0));
    _editor.MoveTo(_label->Block().CursorAt(point), select);
    Show();
}

void InputField::Assign(const std::string& text, bool notify) {
    // Setting the same text again leaves the caret and the selection where they are.
    if (text == _text) return;
    std::u32string characters = unicode::Decode(text);
    // The limit counts decoded characters, not bytes. The filter and the validator are not asked
    // here.
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    _editor.Reset(std::move(characters));
    Commit(notify);
}

void InputField::Commit(bool notify) {
    const std::string text = unicode::Encode(_editor.Content());
    // _text is already new when handlers run, and they get the local copy, so they may set the
    // text again.
    const bool isChange = std::exchange(_text, text) != text;
    if (IsActiveAndEnabled()) Show();
    if (isChange && notify) onValueChanged.Invoke(text);
}

void InputField::Show() {
    _lastEditTime = Time::UnscaledNow();
    // One dot per character keeps the caret positions valid. The text must be set before
    // scrolling, which measures it.
    _label->SetText(_isPassword ? unicode::Encode(std::u32string(_editor.Length(), PasswordDot)) : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (_isFocused) {
        ScrollToCaret();
    } else {
        _label->scroll = Vec2(0);
    }
}

void InputField::ScrollToCaret() {
    const TextBlock& block = _label->Block();
    const Rect& box = block.Box();
    const Rect cursor = block.CursorRect(_editor.Caret());
    const Rect all = block.Bounds().Union(cursor).Union(box);

    Vec2 scroll = _label->scroll.value_or(Vec2(0));
    // Moves no further than it takes to bring the caret into the box. With a box from 0 to 200 and
    // a caret from 250 to 254, a scroll of 0 becomes -54.
    scroll = glm::max(glm::min(scroll, box.Max() - cursor.Max()), box.Min() - cursor.Min());
    // Keeps the text from being scrolled past its ends. If it runs from 0 to 300 in that box, the
    // scroll stays between -100 and 0; text that fits is not scrolled at all.
    scroll = glm::clamp(scroll, glm::min(box.Max() - all.Max(), 0.f), glm::max(box.Min() - all.Min(), 0.f));
    if (!_isMultiLine) scroll.y = 0;
    _label->scroll = scroll;
}

void InputField::Describe(Fields<InputField>& f) {
    f.Base<Control>();
    f("label", &InputField::_label).Required();
    f("placeholder", &InputField::_placeholder);
    f("limit", &InputField::characterLimit);
    f("multiLine", &InputField::_isMultiLine);
    f("password", &InputField::IsPassword, &InputField::SetPassword);
    f("filter", &InputField::filter);
    f("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
    f("onEndEdit", &InputField::_boundEndEdit);
}

}  // namespace hv

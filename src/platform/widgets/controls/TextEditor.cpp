/*
 * Edits a text around an anchor and a caret, which enclose the selection and coincide without one.
 * Edits finish in MoveTo, which keeps the caret inside the text.
 */
#include "platform/widgets/controls/TextEditor.hpp"

namespace hv {

void TextEditor::Reset(std::u32string text) {
    _text = std::move(text);
    MoveTo(Length(), false);
}

void TextEditor::MoveTo(int position, bool select) {
    _caret = std::clamp(position, 0, Length());
    if (!select) _anchor = _caret;
}

void TextEditor::Step(int direction, bool select) {
    const int selectionEdge = direction < 0 ? SelectionStart() : SelectionEnd();
    // Dropping a selection only goes to its edge: from 2 to 5, a step back lands on 2.
    MoveTo(HasSelection() && !select ? selectionEdge : _caret + direction, select);
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

void TextEditor::EraseSelection() {
    _text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveTo(SelectionStart(), false);
}

void TextEditor::Erase(int direction) {
    // At either end the step goes nowhere, so nothing is erased.
    if (!HasSelection()) Step(direction, true);
    EraseSelection();
}

void TextEditor::Insert(char32_t character) {
    EraseSelection();
    _text.insert(_caret, 1, character);
    MoveTo(_caret + 1, false);
}

}  // namespace hv

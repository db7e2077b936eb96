#pragma once

#include <algorithm>
#include <string>

namespace hv {

/// A text being edited, with its caret and selection. Positions count code points.
class TextEditor {
public:
    const std::u32string& Content() const { return _text; }
    int Length() const { return static_cast<int>(_text.size()); }
    /// Puts the caret at the end.
    void Reset(std::u32string text);

    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_anchor, _caret); }
    int SelectionEnd() const { return std::max(_anchor, _caret); }
    bool HasSelection() const { return _anchor != _caret; }
    std::u32string Selection() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// `select` extends the selection rather than dropping it.
    void MoveTo(int position, bool select);
    /// One character forwards (1) or backwards (-1).
    void Step(int direction, bool select);
    void SelectAll();

    void EraseSelection();
    /// The selection, or else one character forwards (1) or backwards (-1).
    void Erase(int direction);
    void Insert(char32_t character);

private:
    std::u32string _text;
    int _caret = 0;
    int _anchor = 0;
};

}  // namespace hv

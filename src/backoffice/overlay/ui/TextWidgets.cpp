/*
 * Makes bracketed parts of a text tappable, shortens texts to fit, and ties texts to layout and
 * template handlers. SpanText strips the brackets when the text is set and keeps their positions;
 * a click works out the boxes anew from the current layout and passes the index of each box hit to
 * Act, which derived classes turn into a link or an action. Positions count UTF-8 characters
 * rather than bytes, and truncation relies on the same test to avoid splitting one.
 */
#include "backoffice/overlay/ui/TextWidgets.hpp"

#include <algorithm>

#include "platform/device/Device.hpp"
#include "platform/render/Painter.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes counts code points: a
// two-byte letter adds one.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// "Read the [terms]" is shown as "Read the terms" with marks 9 and 14, so the span covers
// characters 9 to 13.
void SpanText::SetText(std::string text) {
    // Brackets of either kind mark the ends of spans, counted in characters of the text without them.
    std::vector<int> marks;
    std::string shown;
    int characters = 0;
    for (const char byte : text) {
        if (byte == '[' || byte == ']') {
            marks.push_back(characters);
            continue;
        }
        if (!IsContinuation(byte)) ++characters;
        shown += byte;
    }
    // The marks are replaced before the base class gets the text, so whatever it does with the new
    // text finds the marks that belong to it.
    _marks = std::move(marks);
    hv::Text::SetText(std::move(shown));
}

std::vector<std::pair<int, int>> SpanText::Spans() const {
    std::vector<std::pair<int, int>> spans;
    // Marks pair up purely by order, whichever bracket made them. A last mark without a partner is
    // left out.
    for (size_t i = 0; i + 1 < _marks.size(); i += 2) spans.emplace_back(_marks[i], _marks[i + 1]);
    return spans;
}

// The result refers to a member that each call clears and refills, so it holds only until the next
// call.
const std::vector<Bounds2D>& SpanText::Boxes() {
    _bounds.clear();
    const auto spans = Spans();
    for (size_t span = 0; span < spans.size(); ++span)
        AddSpanBoxes(spans[span].first, spans[span].second, static_cast<int>(span));
    return _bounds;
}

void SpanText::AddSpanBoxes(int start, int end, int index) {
    // From the last line up: each line that the span reaches gets the piece from its first character on.
    const auto& lines = Block().Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const int first = line->firstCharacter;
        if (first > end) continue;
        if (start >= first) return AddLineBox(start, end, index);
        AddLineBox(first, end, index);
        // The rest of the span ends on the line above. With lines starting at 0 and 10, the span 7
        // to 14 first gives the box 10 to 14, then end becomes 9 and the second box is 7 to 9.
        // Both carry the same index, so either piece triggers the same action.
        end = first - 1;
    }
}

void SpanText::AddLineBox(int from, int to, int index) {
    const TextBlock& block = Block();
    const Rect a = block.CursorRect(from);
    const Rect b = block.CursorRect(to);
    _cachedLineHeight = b.height;
    const Vec2 start(a.x, a.y + a.height);
    const Vec2 finish(b.x, b.y + b.height);
    Bounds2D box{.index = index};
    // AddPoint widens the box by minimum and maximum, so the two corners may come in either order.
    box.AddPoint(start - _boundsOffset);
    box.AddPoint({finish.x + _boundsOffset.x, finish.y - _cachedLineHeight + _boundsOffset.y});
    _bounds.push_back(box);
}

void SpanText::Paint(Painter& painter) {
    hv::Text::Paint(painter);
    if (!drawBoxes) return;
    constexpr float Line = 2;
    constexpr Color Red = Color::FromRgb(0xff0000);
    for (const Bounds2D& box : Boxes()) {
        const Rect area = Rect::FromMinMax(box.min, box.max);
        painter.Stretched({}, {area.x, area.y, area.width, Line}, Red);
        painter.Stretched({}, {area.x, area.y + area.height - Line, area.width, Line}, Red);
        painter.Stretched({}, {area.x, area.y, Line, area.height}, Red);
        painter.Stretched({}, {area.x + area.width - Line, area.y, Line, area.height}, Red);
    }
}

void SpanText::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = ScreenToLocal(event.position);
    // Every box that holds the point acts, as boxes of a wrapped span may touch.
    const std::vector<Bounds2D> boxes = Boxes();
    // The loop runs over a copy, because Act may run code that leads to Boxes again, which would
    // clear the member vector in the middle of the loop.
    for (const Bounds2D& box : boxes)
        if (box.Inside(point)) Act(static_cast<size_t>(box.index));
}

void SpanText::Describe(Fields<SpanText>& f) {
    f.Base<hv::Text>();
    f("boundsOffset", &SpanText::_boundsOffset);
}

// A span beyond the end of the list is ignored, so a text may have more brackets than links;
// ActionText treats its actions the same way.
void HyperlinkText::Act(size_t span) {
    if (span < _links.size()) Device::OpenUrl(_links[span]);
}

void HyperlinkText::Describe(Fields<HyperlinkText>& f) {
    f.Base<SpanText>();
    f("links", &HyperlinkText::_links);
}

void ActionText::Act(size_t span) {
    if (span < _actions.size()) _actions[span].Invoke();
}

void ActionText::Describe(Fields<ActionText>& f) {
    f.Base<SpanText>();
    f("actions", &ActionText::_actions);
}

bool TruncatedText::IsTextFit(const std::string& text) const {
    const Vec2 box = const_cast<TruncatedText*>(this)->Object().GetRectTransform().Size();
    // With the height check on, the text is measured at the box's width and its height decides;
    // otherwise its width alone does. A text exactly as large as the box counts as not fitting.
    if (_checkHeight) return PreferredSizeOf(text, box.x).y < box.y;
    return PreferredSizeOf(text).x < box.x;
}

std::string TruncatedText::GetTruncatedText(const std::string& text) const {
    if (IsTextFit(text)) return text;
    // Whole characters go, never parts of one.
    const int step = std::max(_truncateStep, 1);
    std::string head = text;
    int characters = static_cast<int>(std::ranges::count_if(head, [](char byte) { return !IsContinuation(byte); }));
    // The step is at least 1, as a step of 0 would never end this loop. With step 2, "Hello" is
    // tried as "Hel..." and "H...", after which the tail alone is returned, whether it fits or
    // not. A larger step measures less often but may cut more than needed.
    while (characters > step) {
        // Each round drops one character: its continuation bytes first, then its leading byte.
        for (int removed = 0; removed < step; ++removed) {
            while (!head.empty() && IsContinuation(head.back())) head.pop_back();
            if (!head.empty()) head.pop_back();
        }
        characters -= step;
        if (IsTextFit(head + _tail)) return head + _tail;
    }
    return _tail;
}

void TruncatedText::SetText(std::string text) {
    // The full text is kept, so a later refit starts from it and a wider rectangle can bring back
    // what was cut.
    _originalText = text;
    hv::Text::SetText(GetTruncatedText(text));
}

void TruncatedText::OnRectChanged() {
    hv::Text::OnRectChanged();
    if (_updateOnRectDimensionsChange && !_originalText.empty()) SetText(_originalText);
}

void TruncatedText::Describe(Fields<TruncatedText>& f) {
    f.Base<hv::Text>();
    f("tail", &TruncatedText::_tail);
    f("truncateStep", &TruncatedText::_truncateStep);
    f("checkHeight", &TruncatedText::_checkHeight);
    f("updateOnRectDimensionsChange", &TruncatedText::_updateOnRectDimensionsChange);
}

void TextSizeFitter::Rebuild() {
    if (!_textElement) return;
    auto& rect = Object().GetRectTransform();
    // Only the width changes: a text that wants 80 with a padding of 10 gives 100, and the height
    // stays.
    rect.SetSizeDelta({_textElement->PreferredWidth() + 2 * _padding, rect.SizeDelta().y});
    Layout::MarkDirty(Object());
}

SizeWish TextSizeFitter::Measure(Axis axis) {
    const float size = Object().GetRectTransform().Size()[axis];
    return {.min = size, .preferred = size, .flexible = size};
}

void TextSizeFitter::Describe(Fields<TextSizeFitter>& f) {
    f("textElement", &TextSizeFitter::_textElement).Required();
    f("padding", &TextSizeFitter::_padding);
    f.Method("Rebuild", &TextSizeFitter::Rebuild);
}

void TextWithEvent::SetText(std::string text) {
    hv::Text::SetText(std::move(text));
    // The parameter has been moved from by now, so the handler gets the text read back from the
    // base class.
    _onValueChanged.Invoke(GetText());
}

void TextWithEvent::Describe(Fields<TextWithEvent>& f) {
    f.Base<hv::Text>();
    f("onValueChanged", &TextWithEvent::_onValueChanged);
}

const std::string& IosFontStyle::GetIosFont() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return none;
}

// SpanText has no entry here, as its pure virtual Act keeps it from being created on its own.
HV_COMPONENT(HyperlinkText);
HV_COMPONENT(ActionText);
HV_COMPONENT(TruncatedText);
HV_COMPONENT(TextSizeFitter);
HV_COMPONENT(TextWithEvent);
HV_COMPONENT(IosFontStyle);

}  // namespace hv::backoffice

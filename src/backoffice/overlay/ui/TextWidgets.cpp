#include "backoffice/overlay/ui/TextWidgets.hpp"

#include "platform/device/Device.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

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
    _spans.clear();
    for (size_t i = 0; i + 1 < marks.size(); i += 2) _spans.emplace_back(marks[i], marks[i + 1]);
    hv::Text::SetText(std::move(shown));
}

void SpanText::OnPointerClick(const PointerEvent& event) {
    const int character = Block().CursorAt(ScreenToLocal(event.position) - _boundsOffset);
    for (size_t span = 0; span < _spans.size(); ++span) {
        if (character >= _spans[span].first && character < _spans[span].second) Act(span);
    }
}

void SpanText::Describe(Fields<SpanText>& f) {
    f.Base<hv::Text>();
    f("boundsOffset", &SpanText::_boundsOffset);
}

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
    const Vec2 box = const_cast<TruncatedText*>(this)->Object().GetRectTransform().SizeDelta();
    if (_checkHeight) return PreferredSizeOf(text, box.x).y < box.y;
    return PreferredSizeOf(text).x < box.x;
}

std::string TruncatedText::GetTruncatedText(const std::string& text) const {
    if (IsTextFit(text)) return text;
    const size_t step = static_cast<size_t>(std::max(_truncateStep, 1));
    std::string head = text;
    while (head.size() > step) {
        head.resize(head.size() - step);
        while (!head.empty() && IsContinuation(head.back())) head.pop_back();
        if (IsTextFit(head + _tail)) return head + _tail;
    }
    return _tail;
}

void TruncatedText::SetText(std::string text) {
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
    rect.SetSizeDelta({_textElement->PreferredWidth() + 2 * _padding, rect.SizeDelta().y});
}

void TextSizeFitter::Describe(Fields<TextSizeFitter>& f) {
    f("textElement", &TextSizeFitter::_textElement).Required();
    f("padding", &TextSizeFitter::_padding);
    f.Method("Rebuild", &TextSizeFitter::Rebuild);
}

void TextWithEvent::SetText(std::string text) {
    hv::Text::SetText(std::move(text));
    _onValueChanged.Invoke(Value(GetText()));
}

void TextWithEvent::Describe(Fields<TextWithEvent>& f) {
    f.Base<hv::Text>();
    f("onValueChanged", &TextWithEvent::_onValueChanged);
}

const std::string& IosFontStyle::GetIosFont() {
    static const std::string none;
    return none;
}

HV_COMPONENT(HyperlinkText);
HV_COMPONENT(ActionText);
HV_COMPONENT(TruncatedText);
HV_COMPONENT(TextSizeFitter);
HV_COMPONENT(TextWithEvent);
HV_COMPONENT(IosFontStyle);

}  // namespace hv::backoffice

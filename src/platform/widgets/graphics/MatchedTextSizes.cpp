/*
 * Each LateUpdate compares the texts, boxes and activity with those last matched, and only on a
 * change measures all texts again and gives them a common size.
 */
#include "platform/widgets/graphics/MatchedTextSizes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace hv {

HV_COMPONENT(MatchedTextSizes);

void MatchedTextSizes::Describe(Fields<MatchedTextSizes>& f) { f("texts", &MatchedTextSizes::_texts); }

void MatchedTextSizes::LateUpdate() {
    _ownSizes.resize(_texts.size(), 0.f);
    // No text has size -1, so a new entry counts as restyled and its current size is taken as its
    // own.
    _setSizes.resize(_texts.size(), -1.f);
    std::string key;
    bool restyled = false;
    for (size_t i = 0; i < _texts.size(); ++i) {
        Text* text = _texts[i].Get();
        if (!text) continue;
        // A size that this did not set is the text's own, as after a change of its style.
        if (text->Style().fontSize != _setSizes[i]) {
            _ownSizes[i] = text->Style().fontSize;
            restyled = true;
        }
        const Rect box = text->Block().Box();
        key += fmt::format("{}\x1f{}\x1f{}\x1f{}\x1e", text->GetText(), box.width, box.height,
                           text->Object().ActiveInHierarchy());
    }
    if (key == _matchedFor && !restyled) return;
    _matchedFor = std::move(key);

    float smallest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _texts.size(); ++i) {
        Text* text = _texts[i].Get();
        if (!text) continue;
        // Back to its own size first, or the last shrinking would limit the new measurement and
        // texts could never grow again.
        text->SetFontSize(_ownSizes[i]);
        if (text->Object().ActiveInHierarchy() && !text->GetText().empty())
            smallest = std::min(smallest, text->Block().FittedFontSize());
    }
    for (size_t i = 0; i < _texts.size(); ++i) {
        Text* text = _texts[i].Get();
        if (!text) continue;
        // With own sizes 30 and 18 and a smallest fit of 20, the texts get 20 and 18. If no text
        // is active and filled, `smallest` is infinite and each keeps its own size.
        _setSizes[i] = std::min(_ownSizes[i], smallest);
        text->SetFontSize(_setSizes[i]);
    }
}

}  // namespace hv

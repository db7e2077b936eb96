/*
 * Reveals a page of text at a fixed pace and splits long messages into pages. Update turns elapsed
 * time into the revealed share, and Text cuts the page at that share. A blank text starts out
 * finished, and the splitting is static and touches no page's state.
 */
#include "ui/widgets/DiscreteText.hpp"

#include "platform/core/Strings.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::ui {

DiscreteText::DiscreteText(const std::string& text)
    : _state(Trim(text).empty() ? EState::Finished : EState::Active), _text(unicode::Decode(Trim(text))) {}

void DiscreteText::Update(float deltaTime) {
    if (IsFinished()) return;
    // The constant acts as seconds per character: 40 characters take 40 * 0.025 = 1 second.
    const float duration = static_cast<float>(_text.size()) * CharPerSecond;
    const float remaining = duration - _rate * duration - deltaTime;
    if (remaining < 0) {
        _state = EState::Finished;
    } else {
        // With a duration of 1 and a rate of 0.25, a step of 0.1 leaves 0.65, so the rate becomes
        // 0.35.
        _rate = 1 - remaining / duration;
    }
}

std::string DiscreteText::Text() const {
    if (IsFinished()) return unicode::Encode(_text);
    const int length = static_cast<int>(_text.size());
    const int shown = static_cast<int>(_rate * static_cast<float>(length));
    // With at most one character hidden, nothing would be left to wrap. Of 10 characters with 4
    // shown, 5 are wrapped and the last is dropped.
    if (shown >= length - 1) return unicode::Encode(_text);
    const std::u32string_view text(_text);
    // The hidden part keeps its place in the layout; its last character is left out.
    return unicode::Encode(text.substr(0, shown)) + "<color=#00000000>" +
           unicode::Encode(text.substr(shown, length - shown - 1)) + "</color>";
}

std::deque<std::string> DiscreteText::MessageSplit(const std::string& message, int overrideCharactersCount) {
    const std::string trimmed(Trim(message));
    if (trimmed.empty()) return {};
    const int limit = overrideCharactersCount < 0 ? MAX_CHARACTER_COUNT : overrideCharactersCount;
    if (static_cast<int>(unicode::Decode(trimmed).size()) < limit) return {trimmed};
    const std::vector<std::string> pages = GetSubmessages(trimmed);
    return {pages.begin(), pages.end()};
}

std::vector<std::string> DiscreteText::GetSubmessages(const std::string& msg) {
    std::vector<std::string> words;
    for (size_t start = 0;;) {
        const size_t space = msg.find(' ', start);
        // Two spaces in a row give an empty word, which restores the second space when the page is
        // joined.
        words.push_back(msg.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    std::vector<std::string> pages;
    std::string page;
    int sum = 0;
    for (const std::string& word : words) {
        sum += static_cast<int>(unicode::Decode(word).size());
        // A message of one word stays a single page however long it is, as it has no space to
        // break at.
        if (sum > MAX_CHARACTER_COUNT && words.size() >= 2) {
            pages.push_back(std::exchange(page, {}));
            sum = 0;
        }
        page += ' ' + word;
    }
    pages.push_back(page);
    return pages;
}

}  // namespace hv::ui

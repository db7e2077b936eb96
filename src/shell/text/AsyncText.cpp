/*
 * Decides whether a text needs the fallback font, and caches the answer by text. AsyncText looks
 * for scripts by code point range and asks the localisation manager whether their fonts are
 * loaded; AsyncTextManager makes such an object on the first request and shares it until a
 * language change or Dispose clears the cache.
 */
#include "shell/text/AsyncText.hpp"

#include <algorithm>

#include "contracts/ui/ILocalizationManager.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::shell {
namespace {

struct CharacterRange {
    char32_t first;
    char32_t last;
};

// Compares decoded code points, not bytes; both ends of a range belong to it.
bool ContainsAny(std::string_view text, std::initializer_list<CharacterRange> ranges) {
    return std::ranges::any_of(unicode::Decode(text), [&](char32_t character) {
        return std::ranges::any_of(
            ranges, [&](const CharacterRange& range) { return character >= range.first && character <= range.last; });
    });
}

}  // namespace

// IsTtf is worked out from the member Text, as the parameter has been moved from. This relies on
// Text being declared before IsTtf.
AsyncText::AsyncText(std::string text, const ui::ILocalizationManager& localization)
    : Text(std::move(text)), IsTtf(ShouldUseTtfFont(Text, localization)) {}

bool AsyncText::IsContainsArabic(std::string_view text) {
    return ContainsAny(text, {{0x0600, 0x06FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}});
}

bool AsyncText::IsContainsCjk(std::string_view text) { return ContainsAny(text, {{0x4E00, 0x9FFF}, {0x3041, 0x30FF}}); }

bool AsyncText::IsContainsKorean(std::string_view text) {
    return ContainsAny(text, {{0x1100, 0x11FF}, {0xAC00, 0xD7A3}});
}

// One script without its fonts is enough: a text in Arabic and Korean needs the fallback even if
// just the Korean fonts are absent.
bool AsyncText::ShouldUseTtfFont(std::string_view text, const ui::ILocalizationManager& localization) {
    return (IsContainsArabic(text) && !localization.HasLoadedArabicFonts()) ||
           (IsContainsCjk(text) && !localization.HasLoadedCJKFonts()) ||
           (IsContainsKorean(text) && !localization.HasLoadedKoreanFonts());
}

void AsyncTextManager::Initialize() {
    Manager::Initialize();
    _localizationManager->LocalizationChanged.Add(this, &AsyncTextManager::Clear);
}

void AsyncTextManager::Dispose() {
    _localizationManager->LocalizationChanged.Remove(this, &AsyncTextManager::Clear);
    Clear();
}

std::shared_ptr<AsyncText> AsyncTextManager::GetText(const std::string& text) {
    // A new text gets a null entry here, which the next line fills through the reference.
    std::shared_ptr<AsyncText>& cached = _texts[text];
    if (!cached) cached = std::make_shared<AsyncText>(text, *_localizationManager);
    return cached;
}

void AsyncTextManager::Clear() {
    // Only the cache's share is dropped: whoever still holds an AsyncText keeps it with its old
    // IsTtf.
    std::erase_if(_texts, [](const auto& cached) { return !cached.first.empty(); });
}

}  // namespace hv::shell

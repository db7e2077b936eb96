/*
 * Re-breaks text that already stands in display order, so that its reading order runs from the
 * last word to the first. Sprite tags first become plain words, then every word gets its own tags,
 * and only then are words taken from the end of each paragraph to fill lines from the top. The
 * caller's function decides what fits. Text without Arabic letters, or text that fits as a whole,
 * is returned unchanged.
 */
#include "ui/language/RtlText.hpp"

#include "platform/core/Strings.hpp"
#include "ui/language/StringProviders.hpp"

namespace hv::ui::rtl {
namespace {

std::string WrapEachWord(const std::string& text, const std::string& opener, const std::string& closer) {
    static const Regex word("[^ \\n]+");
    return word.ReplaceEach(text, [&](const std::string& match) { return opener + match + closer; });
}

}  // namespace

bool ContainsArabic(const std::string& text) {
    static const Regex arabic(R"([\u0600-\u06FF\uFB50-\uFDFF\uFE70-\uFEFC])");
    return arabic.IsMatch(text);
}

std::string InsertLineBreaks(const std::string& text, const std::function<bool(const std::string&)>& doesFitInLine) {
    if (!ContainsArabic(text) || doesFitInLine(text)) return text;

    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(PutTagsAroundEachWord(PrepareSpriteTags(text)), '\n')) {
        // With room for two words, "c b a" gives the line "b a" and below it "c".
        for (std::vector<std::string> words = Split(paragraph, ' '); !words.empty();) {
            std::string line = words.back();
            for (words.pop_back(); !words.empty(); words.pop_back()) {
                const std::string longer = words.back() + " " + line;
                if (!doesFitInLine(UnprepareSpriteTags(longer))) break;
                line = longer;
            }
            lines.push_back(line);
        }
    }
    return UnprepareSpriteTags(Join(lines, "\n"));
}

std::string PutTagsAroundEachWord(const std::string& text) {
    const std::vector<std::string> pieces = TagPattern().SplitKeepingMatches(text);

    // Even pieces are text, odd ones tags. Walking backwards collects the closing tags still to
    // come after each text, innermost first, so "<b>x y</b>" ends as "<b>x</b> <b>y</b>".
    std::vector<std::string> closers(pieces.size());
    std::vector<std::string> tags;
    for (size_t i = pieces.size(); i-- > 0;) {
        if (i % 2 == 0) {
            closers[i] = Join(tags, "");
        } else if (IsClosingTag(pieces[i])) {
            tags.insert(tags.begin(), pieces[i]);
        } else if (!tags.empty()) {
            tags.erase(tags.begin());
        }
    }

    std::string result;
    tags.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            result += WrapEachWord(pieces[i], Join(tags, ""), closers[i]);
        } else if (!IsClosingTag(pieces[i])) {
            tags.push_back(pieces[i]);
        } else if (!tags.empty()) {
            tags.pop_back();
        }
    }
    return result;
}

std::string PrepareSpriteTags(const std::string& text) {
    static const Regex plain(R"(<sprite=(\d+)>)");
    static const Regex coloured(R"(<sprite=(\d+) color=(#[a-zA-Z0-9]+)>)");
    return coloured.Replace(plain.Replace(text, "_sprite_$1_"), "_sprite_$1_$2_");
}

std::string UnprepareSpriteTags(const std::string& text) {
    static const Regex plain(R"(_sprite_(\d+)_)");
    static const Regex coloured(R"(_sprite_(\d+)_(#[a-zA-Z0-9]+)_)");
    // The coloured form goes first, because the plain pattern also matches its beginning.
    return plain.Replace(coloured.Replace(text, "<sprite=$1 color=$2>"), "<sprite=$1>");
}

}  // namespace hv::ui::rtl

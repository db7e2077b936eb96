/*
 * Turns a translated string into the order in which a left-to-right label must draw it. Each line
 * is handled alone: numbered fragments are hidden, the line is cut into text and tags, the texts
 * are shaped, and the pieces are joined from last to first. Text without Arabic letters loses its
 * thousands commas and is otherwise unchanged.
 */
#include "ui/language/StringProviders.hpp"

#include <ranges>

#include "platform/core/Strings.hpp"
#include "platform/text/ArabicShaping.hpp"

namespace hv::ui {
namespace {

/// Keeps fragments such as "[12]" away from shaping, behind placeholders of Latin capitals.
class PreservedFragments {
public:
    std::string PreservePrepare(const std::string& line) {
        // The second form is a fragment cut short, such as "[12…"; it relies on three dots having
        // become one character beforehand.
        static const Regex fragment(R"(\[\d+\]|\[\d*…)");
        return fragment.ReplaceEach(line, [this](const std::string& match) {
            _fragments.push_back(match);
            return Placeholder(_fragments.size() - 1);
        });
    }

    std::string PreserveBack(std::string piece) const {
        for (size_t i = 0; i < _fragments.size(); ++i) piece = ReplaceAll(piece, Placeholder(i), _fragments[i]);
        return piece;
    }

private:
    /// The index with its digits spelt A to J, closed by a Z so that none begins another.
    static std::string Placeholder(size_t index) {
        // Letters also keep the digit rules of ShapePiece off the index: 12 becomes "BCZ".
        std::string letters = std::to_string(index);
        for (char& digit : letters) digit = static_cast<char>('A' + (digit - '0'));
        return "PRESERVE_TMPL_" + letters + "Z";
    }

    std::vector<std::string> _fragments;
};

/// So that each pair still opens before it closes once the pieces are reversed.
void SwapTagPairs(std::vector<std::string>& pieces) {
    // Tags sit at odd places. In a, <b>, c, </b>, d the two tags trade places, so that the
    // reversed line reads d, <b>, c, </b>, a. Tags are paired by nesting alone, without comparing
    // names, and one without a partner stays put.
    std::vector<size_t> open;
    for (size_t tag = 1; tag < pieces.size(); tag += 2) {
        if (!IsClosingTag(pieces[tag])) {
            open.push_back(tag);
        } else if (!open.empty()) {
            std::swap(pieces[open.back()], pieces[tag]);
            open.pop_back();
        }
    }
}

std::string ShapePiece(const std::string& piece) {
    static const Regex percent(R"((\d[\d ]*)%)");
    // Applied in this order after shaping. The last two carry a mark from the end of a word to its
    // front, so "abc:" becomes ":abc".
    static const std::pair<Regex, const char*> fixes[] = {
        {Regex(R"((?<=\d)\()"), ")"},
        {Regex(R"(\)(?=\d))"), "("},
        {Regex(R"(%\()"), "(%"},
        {Regex(R"((^| )([^ ]+)(!+)( |$))"), "$1$3$2$4"},
        {Regex(R"((^| )([^ ]+)(:)( |$))"), "$1$3$2$4"},
    };
    // The percent sign moves ahead of its number before shaping: "50%" becomes "%50".
    std::string shaped = unicode::ShapeArabic(percent.Replace(piece, "%$1"));
    for (const auto& [pattern, replacement] : fixes) shaped = pattern.Replace(shaped, replacement);
    return shaped;
}

}  // namespace

const Regex& TagPattern() {
    static const Regex tag("<[^<>]*>");
    return tag;
}

std::string ArabicLocalizationStringProvider::Get(const std::string& value) const {
    // Narrower than the range in ContainsArabic: text made up only of joined forms is not shaped
    // again.
    static const Regex arabic(R"([\u0600-\u06FF])");
    static const Regex thousandsComma(R"((?<=\d),(?=\d))");
    static const Regex ellipsis(R"((?<!\.)\.\.\.(?!\.))");
    static const Regex twoWordsAndSlash(R"(^ ?[^ ]+ ?[/\\] ?[^ ]+ ?$)");
    static const std::string languageName = unicode::ShapeArabic("العربية");

    if (!arabic.IsMatch(value)) return thousandsComma.Replace(value, "");
    // Thousands commas must go before GetLine, which would turn the one in "1,000" into an Arabic
    // comma.
    std::string text = thousandsComma.Replace(ellipsis.Replace(value, "…"), "");
    if (twoWordsAndSlash.IsMatch(text) || text == languageName) return text;

    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) line = GetLine(line);
    return Join(lines, "\n");
}

std::string ArabicLocalizationStringProvider::GetLine(const std::string& value) {
    PreservedFragments preserved;
    // Blanks around a comma make it a word of its own during shaping; the last step turns comma
    // and blanks into one Arabic comma.
    std::vector<std::string> pieces =
        TagPattern().SplitKeepingMatches(ReplaceAll(preserved.PreservePrepare(value), ",", " , "));
    SwapTagPairs(pieces);
    for (size_t text = 0; text < pieces.size(); text += 2) pieces[text] = ShapePiece(pieces[text]);

    std::string line;
    for (const std::string& piece : pieces | std::views::reverse) line += preserved.PreserveBack(piece);
    return ReplaceAll(line, " , ", "،");
}

}  // namespace hv::ui

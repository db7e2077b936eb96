/*
 * Turns the text of sheet cells into typed values for the element catalogue and the progression
 * flow. Each Parse method names a row and a column, fetches the text through GetCellValue, which
 * GoogleSheetsParser supplies, and converts it. Reading is lenient: a missing cell arrives as
 * empty text, and unreadable text becomes a fallback value, often with a console warning, so one
 * bad cell does not stop a whole sheet. Number columns share NumberIn, with their differences held
 * in the NumberColumn rows. ParseInt is the strict exception and throws.
 */
#include "editor/sheets/SheetsParser.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "editor/sheets/SheetsSchema.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Any character of separators ends a part, and empty parts are kept: "1;;3" gives "1", "" and "3".
// The result has at least one part, even for empty text, so callers may use front and back freely.
std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (separators.find(c) != std::string::npos) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

constexpr const char* NotANumber = "Input string was not in a correct format.";

/// A whole decimal number, surrounding blanks and a leading sign allowed.
std::optional<int32_t> ReadInt(const std::string& text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars takes a minus sign but not a plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    int32_t value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    // The whole text has to be used up: "12" gives 12, while "12x" stops early and gives nothing.
    // A number too large for 32 bits also gives nothing, through the error code.
    if (trimmed.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

/// How one kind of number column reads a text that is not a number: the warning, made from the cell's text {0} and
/// the error {1}; the value it gives then; and the error of an empty text, where none means that an empty text gives
/// the fallback without a word.
struct NumberColumn {
    const char* warning;
    int32_t fallback;
    const char* whenEmpty;
};

// The rows. The element catalogue's columns name what they could not read; the progression flow's tell the error.
constexpr const char* ValueMissing = "Value missing : ";
// With TargetCount, the cell "abc" warns "Cannot parse custom target: abc, error: Input string was
// not in a correct format." and gives 0. Gradation and Variants fall back to 1 instead.
constexpr NumberColumn TargetCount{"Cannot parse custom target: {0}, error: {1}", 0, ValueMissing};
constexpr NumberColumn Layer{"Cannot parse layer index: {0}, error: {1}", 0, ValueMissing};
constexpr NumberColumn Gradation{"Cannot parse gradation: {0}, error: {1}", 1, ValueMissing};
constexpr NumberColumn Variants{"Cannot parse variants: {0}, error: {1}", 1, ValueMissing};
constexpr NumberColumn Score{"{1}", 0, NotANumber};
constexpr NumberColumn Counter{"{1} | {0}", 0, NotANumber};
constexpr NumberColumn GoalCount{"{1}", 0, nullptr};
constexpr NumberColumn ScorePart{"{1} | {0}", 0, nullptr};

int32_t NumberIn(const std::string& text, const NumberColumn& column) {
    if (const std::optional<int32_t> value = ReadInt(text)) return *value;
    // Only truly empty text counts as empty; a cell of blanks is reported as not a number, even in
    // the columns that pass over empty text silently.
    const char* error = text.empty() ? column.whenEmpty : NotANumber;
    // The finished message is passed as an argument, not as the format, so braces in a cell's text
    // are not taken for placeholders.
    if (error) Console::Warning("{}", fmt::format(fmt::runtime(column.warning), text, error));
    return column.fallback;
}

template <class Sheet>
int32_t NumberIn(AbstractSheetsParser<Sheet>& parser, Sheet& sheet, const std::string& row, const std::string& title,
                 const NumberColumn& column) {
    return NumberIn(parser.GetCellValue(sheet, row, title), column);
}

}  // namespace

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseInt(const std::string& text) {
    if (const std::optional<int32_t> value = ReadInt(text)) return *value;
    // Unlike NumberIn this has no fallback, so the caller must be ready for the exception on
    // empty, malformed or overflowing text.
    throw std::invalid_argument(NotANumber);
}

// Accepts exactly two-digit day, two-digit month and four-digit year, split by dots or slashes:
// "05.03.2024" passes, "5.3.2024" fails on its length. Surrounding blanks are not trimmed. The
// digits are checked before stoi, which would otherwise accept signs and blanks or throw.
template <class Sheet>
std::optional<DateTime> AbstractSheetsParser<Sheet>::ParseDayMonthYear(const std::string& text) {
    std::string date = text;
    std::replace(date.begin(), date.end(), '.', '/');
    if (date.size() != 10 || date[2] != '/' || date[5] != '/') return std::nullopt;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!std::isdigit(static_cast<unsigned char>(date[static_cast<size_t>(i)]))) return std::nullopt;
    }
    const int day = std::stoi(date.substr(0, 2));
    const int month = std::stoi(date.substr(3, 2));
    const int year = std::stoi(date.substr(6, 4));
    static constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February is allowed 29 days here, and the leap-year test below then refuses the 29th in
    // common years: 29.02.2024 is a date, 29.02.2023 is not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > Days[month - 1]) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    return DateTime::Of({.year = year, .month = month, .day = day});
}

template <class Sheet>
std::string AbstractSheetsParser<Sheet>::TrimRegularId(const std::string& id) {
    std::string trimmed = id;
    const size_t open = trimmed.find('(');
    const size_t close = trimmed.find(')');
    // Cuts out the first bracketed part together with its brackets, so "Box (Red)" becomes "Box"
    // once trimmed. Text with a bracket missing, or with the closing one first, is only trimmed.
    if (open != std::string::npos && close != std::string::npos && close > open) trimmed.erase(open, close - open + 1);
    return Trim(trimmed);
}

template <class Sheet>
std::string AbstractSheetsParser<Sheet>::ParseDeveloperId(Sheet& sheet, const std::string& rowId) {
    return GetCellValue(sheet, rowId, SheetsSchema::Element::DeveloperId);
}

template <class Sheet>
std::string AbstractSheetsParser<Sheet>::ParseLegend(Sheet& sheet, const std::string& rowId) {
    return GetCellValue(sheet, rowId, SheetsSchema::Element::Legend);
}

template <class Sheet>
bool AbstractSheetsParser<Sheet>::ParseTarget(Sheet& sheet, const std::string& rowId) {
    // The comparison is exact, so a different case or a stray blank counts as no; the dynamic and
    // colour-change flags are read the same way.
    return GetCellValue(sheet, rowId, SheetsSchema::ElementTarget::TargetId) == SheetsSchema::ElementTarget::Yes;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseTargetCount(Sheet& sheet, const std::string& rowId) {
    return NumberIn(*this, sheet, rowId, SheetsSchema::ElementTarget::TargetCountId, TargetCount);
}

template <class Sheet>
bool AbstractSheetsParser<Sheet>::ParseDynamic(Sheet& sheet, const std::string& rowId) {
    return GetCellValue(sheet, rowId, SheetsSchema::ElementDynamic::Id) == SheetsSchema::ElementDynamic::Yes;
}

template <class Sheet>
bool AbstractSheetsParser<Sheet>::ParseColorChange(Sheet& sheet, const std::string& rowId) {
    return GetCellValue(sheet, rowId, SheetsSchema::ElementColorChange::Id) == SheetsSchema::ElementColorChange::Yes;
}

template <class Sheet>
std::string AbstractSheetsParser<Sheet>::ParseGroupId(Sheet& sheet, const std::string& rowId) {
    return GetCellValue(sheet, rowId, SheetsSchema::Element::GroupId);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseLayerId(Sheet& sheet, const std::string& rowId) {
    return NumberIn(*this, sheet, rowId, SheetsSchema::Element::LayerId, Layer);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseGradations(Sheet& sheet, const std::string& rowId) {
    return NumberIn(*this, sheet, rowId, SheetsSchema::Element::GradationsId, Gradation);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseInitialGradation(Sheet& sheet, const std::string& rowId) {
    return NumberIn(*this, sheet, rowId, SheetsSchema::Element::InitialGradationId, Gradation);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseVariants(Sheet& sheet, const std::string& rowId) {
    return NumberIn(*this, sheet, rowId, SheetsSchema::Element::VariantsId, Variants);
}

template <class Sheet>
ElementSize AbstractSheetsParser<Sheet>::ParseSize(Sheet& sheet, const std::string& rowId) {
    const std::string text = GetCellValue(sheet, rowId, SheetsSchema::Element::SizeId);
    // The last part is the width and the first the height: a single number is both.
    const std::vector<std::string> parts = Split(text, "x");
    // "2x3" gives X 3 and Y 2, and "2" gives 2 for both, because front and back are then the same
    // part. If either one fails, the whole size falls back to 1 by 1.
    const std::optional<int32_t> x = ReadInt(parts.back());
    const std::optional<int32_t> y = ReadInt(parts.front());
    if (x && y) return ElementSize{.X = *x, .Y = *y};
    Console::Warning("Cannot parse size: {}, error: {}", text, text.empty() ? ValueMissing : NotANumber);
    return ElementSize{.X = 1, .Y = 1};
}

template <class Sheet>
std::pair<std::string, FieldAction> AbstractSheetsParser<Sheet>::ParseAction(Sheet& sheet, const std::string& regularId,
                                                                             const std::string& associatedRegularId,
                                                                             const std::string& customActionId) {
    // A custom id is used as it stands, while the associated id loses its bracketed part. The cell
    // is still looked up by the untrimmed id, since that is the column's title.
    const std::string id = customActionId.empty() ? TrimRegularId(associatedRegularId) : customActionId;
    const std::string text = GetCellValue(sheet, regularId, associatedRegularId);
    using Phrases = SheetsSchema::ElementAction;
    // Stays Undefined for empty text or an unknown phrase, without a warning.
    FieldAction action = FieldAction::Undefined;
    if (text == Phrases::CanBeInSameCell) {
        action = FieldAction::Posible;
    } else if (text == Phrases::Replaces) {
        action = FieldAction::Replace;
    } else if (text == Phrases::NothingHappens || text == Phrases::CannotBeInSameCell) {
        action = FieldAction::Ignore;
    } else if (text == Phrases::IncreaseOrDecreaseGradation) {
        action = FieldAction::ChangeGradation;
    }
    return {id, action};
}

template <class Sheet>
std::vector<int32_t> AbstractSheetsParser<Sheet>::ParseScores(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::Scores);
    std::vector<int32_t> scores;
    // An empty cell means no scores at all; without this return, Split would give one empty part
    // and the list would hold a single 0.
    if (text.empty()) return scores;
    for (std::string part : Split(text, ";:")) {
        std::erase(part, ' ');
        // An empty part becomes 0 in silence, so later scores keep their places: "100; :300" gives
        // 100, 0 and 300.
        scores.push_back(NumberIn(part, ScorePart));
    }
    return scores;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseStarScore(Sheet& sheet, const std::string& row, const std::string& column) {
    return NumberIn(*this, sheet, row, column, Score);
}

template <class Sheet>
std::vector<std::string> AbstractSheetsParser<Sheet>::ParseGoalsLegend(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::GoalsLegend);
    // The list is never empty: an empty cell gives one empty legend. Blanks around the parts are
    // kept, so "a, b" gives "a" and " b".
    if (text.find_first_of(",;") == std::string::npos) return {text};
    return Split(text, ",;");
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseMoves(Sheet& sheet, const std::string& row) {
    // Moves follow the rules of a star score: 0 for unreadable or empty text, with a warning that
    // holds only the error.
    return ParseStarScore(sheet, row, SheetsSchema::ProgressionFlow::Moves);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseVersion(Sheet& sheet, const std::string& row) {
    return NumberIn(*this, sheet, row, SheetsSchema::ProgressionFlow::Version, Counter);
}

template <class Sheet>
DateTime AbstractSheetsParser<Sheet>::ParseDate(Sheet& sheet, const std::string& row) {
    const DateTime now = Clock::LocalNow();
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::Date);
    // An empty date quietly means the present moment; text that is not a date gives the same value
    // but is warned about.
    if (text.empty()) return now;
    if (const std::optional<DateTime> date = ParseDayMonthYear(text)) return *date;
    Console::Warning("String was not recognized as a valid DateTime. |{}", text);
    return now;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseLevelAbility(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::LevelAbilityCounter);
    // Only the exact text "NO" gives 100; "no" is treated as a failed number, which warns and
    // gives 0.
    return text == "NO" ? 100 : NumberIn(text, Counter);
}

template <class Sheet>
std::vector<int32_t> AbstractSheetsParser<Sheet>::ParseGoalCount(Sheet& sheet, const std::string& id) {
    std::vector<int32_t> counts;
    // The result has four counts in column order, since an empty goal cell gives 0 without a
    // warning; a count's position therefore tells its goal column.
    for (const char* column : {SheetsSchema::ProgressionFlow::Goal1, SheetsSchema::ProgressionFlow::Goal2,
                               SheetsSchema::ProgressionFlow::Goal3, SheetsSchema::ProgressionFlow::Goal4}) {
        counts.push_back(NumberIn(*this, sheet, id, column, GoalCount));
    }
    return counts;
}

template <class Sheet>
LevelDifficulty AbstractSheetsParser<Sheet>::ParseDifficulty(Sheet& sheet, const std::string& id) {
    const std::string text = GetCellValue(sheet, id, SheetsSchema::ProgressionFlow::Difficulty);
    if (text == SheetsSchema::LevelDifficulty::Hard) return LevelDifficulty::Hard;
    if (text == SheetsSchema::LevelDifficulty::SuperHard) return LevelDifficulty::SuperHard;
    // Empty and unknown texts both end here, without a warning.
    return LevelDifficulty::Default;
}

// The member bodies live in this source file, so another sheet type needs its own instantiation
// here, or its users will not link.
template class AbstractSheetsParser<Ravelstone::QormSpreadSheet>;

std::string GoogleSheetsParser::GetCellValue(Ravelstone::QormSpreadSheet& sheet, const std::string& row,
                                             const std::string& column) {
    // A failed lookup is logged and turned into empty text; the Parse methods depend on this to
    // apply their rules for empty cells rather than handle exceptions.
    try {
        return sheet.At(row, column).value;
    } catch (const std::exception& error) {
        Console::Info("Cannot get value from cell: {}:{}, error: {}", row, column, error.what());
        return {};
    }
}

// Refuses blank ids and the schema's own title text, so neither is taken for the key of an
// element.
bool GoogleSheetsParser::IsKeyValid(const std::string& id) { return !id.empty() && id != SheetsSchema::MechanicsName; }

}  // namespace hv::editor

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

}  // namespace

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseInt(const std::string& text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    if (begin != end && *begin == '+') ++begin;
    int32_t value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    if (trimmed.empty() || error != std::errc() || at != end)
        throw std::invalid_argument("Input string was not in a correct format.");
    return value;
}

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
    return GetCellValue(sheet, rowId, SheetsSchema::ElementTarget::TargetId) == SheetsSchema::ElementTarget::Yes;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseNumber(Sheet& sheet, const std::string& rowId, const char* column,
                                                 const char* warning, int32_t fallback) {
    const std::string text = GetCellValue(sheet, rowId, column);
    try {
        if (text.empty()) throw std::invalid_argument("Value missing : " + text);
        return ParseInt(text);
    } catch (const std::exception& error) {
        Console::Warning("{}{}, error: {}", warning, text, error.what());
        return fallback;
    }
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseTargetCount(Sheet& sheet, const std::string& rowId) {
    return ParseNumber(sheet, rowId, SheetsSchema::ElementTarget::TargetCountId, "Cannot parse custom target: ", 0);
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
    return ParseNumber(sheet, rowId, SheetsSchema::Element::LayerId, "Cannot parse layer index: ", 0);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseGradations(Sheet& sheet, const std::string& rowId) {
    return ParseNumber(sheet, rowId, SheetsSchema::Element::GradationsId, "Cannot parse gradation: ", 1);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseInitialGradation(Sheet& sheet, const std::string& rowId) {
    return ParseNumber(sheet, rowId, SheetsSchema::Element::InitialGradationId, "Cannot parse gradation: ", 1);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseVariants(Sheet& sheet, const std::string& rowId) {
    return ParseNumber(sheet, rowId, SheetsSchema::Element::VariantsId, "Cannot parse variants: ", 1);
}

template <class Sheet>
ElementSize AbstractSheetsParser<Sheet>::ParseSize(Sheet& sheet, const std::string& rowId) {
    const std::string text = GetCellValue(sheet, rowId, SheetsSchema::Element::SizeId);
    try {
        if (text.empty()) throw std::invalid_argument("Value missing : " + text);
        const std::vector<std::string> parts = Split(text, "x");
        return ElementSize{.X = ParseInt(parts.back()), .Y = ParseInt(parts.front())};
    } catch (const std::exception& error) {
        Console::Warning("Cannot parse size: {}, error: {}", text, error.what());
        return ElementSize{.X = 1, .Y = 1};
    }
}

template <class Sheet>
std::pair<std::string, FieldAction> AbstractSheetsParser<Sheet>::ParseAction(Sheet& sheet, const std::string& regularId,
                                                                             const std::string& associatedRegularId,
                                                                             const std::string& customActionId) {
    const std::string id = customActionId.empty() ? TrimRegularId(associatedRegularId) : customActionId;
    const std::string text = GetCellValue(sheet, regularId, associatedRegularId);
    using Phrases = SheetsSchema::ElementAction;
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
    if (text.empty()) return scores;
    for (std::string part : Split(text, ";:")) {
        std::erase(part, ' ');
        try {
            scores.push_back(part.empty() ? 0 : ParseInt(part));
        } catch (const std::exception& error) {
            Console::Warning("{} | {}", error.what(), part);
            scores.push_back(0);
        }
    }
    return scores;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseStarScore(Sheet& sheet, const std::string& row, const std::string& column) {
    const std::string text = GetCellValue(sheet, row, column);
    try {
        return ParseInt(text);
    } catch (const std::exception& error) {
        Console::Warning("{}", error.what());
        return 0;
    }
}

template <class Sheet>
std::vector<std::string> AbstractSheetsParser<Sheet>::ParseGoalsLegend(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::GoalsLegend);
    if (text.find_first_of(",;") == std::string::npos) return {text};
    return Split(text, ",;");
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseMoves(Sheet& sheet, const std::string& row) {
    return ParseStarScore(sheet, row, SheetsSchema::ProgressionFlow::Moves);
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseVersion(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::Version);
    try {
        return ParseInt(text);
    } catch (const std::exception& error) {
        Console::Warning("{} | {}", error.what(), text);
        return 0;
    }
}

template <class Sheet>
DateTime AbstractSheetsParser<Sheet>::ParseDate(Sheet& sheet, const std::string& row) {
    const DateTime now = Clock::LocalNow();
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::Date);
    if (text.empty()) return now;
    if (const std::optional<DateTime> date = ParseDayMonthYear(text)) return *date;
    Console::Warning("String was not recognized as a valid DateTime. |{}", text);
    return now;
}

template <class Sheet>
int32_t AbstractSheetsParser<Sheet>::ParseLevelAbility(Sheet& sheet, const std::string& row) {
    const std::string text = GetCellValue(sheet, row, SheetsSchema::ProgressionFlow::LevelAbilityCounter);
    if (text == "NO") return 100;
    try {
        return ParseInt(text);
    } catch (const std::exception& error) {
        Console::Warning("{} | {}", error.what(), text);
        return 0;
    }
}

template <class Sheet>
std::vector<int32_t> AbstractSheetsParser<Sheet>::ParseGoalCount(Sheet& sheet, const std::string& id) {
    std::vector<int32_t> counts;
    for (const char* column : {SheetsSchema::ProgressionFlow::Goal1, SheetsSchema::ProgressionFlow::Goal2,
                               SheetsSchema::ProgressionFlow::Goal3, SheetsSchema::ProgressionFlow::Goal4}) {
        const std::string text = GetCellValue(sheet, id, column);
        if (text.empty()) {
            counts.push_back(0);
            continue;
        }
        try {
            counts.push_back(ParseInt(text));
        } catch (const std::exception& error) {
            Console::Warning("{}", error.what());
            counts.push_back(0);
        }
    }
    return counts;
}

template <class Sheet>
LevelDifficulty AbstractSheetsParser<Sheet>::ParseDifficulty(Sheet& sheet, const std::string& id) {
    const std::string text = GetCellValue(sheet, id, SheetsSchema::ProgressionFlow::Difficulty);
    if (text == SheetsSchema::LevelDifficulty::Hard) return LevelDifficulty::Hard;
    if (text == SheetsSchema::LevelDifficulty::SuperHard) return LevelDifficulty::SuperHard;
    return LevelDifficulty::Default;
}

template class AbstractSheetsParser<Ravelstone::QormSpreadSheet>;

std::string GoogleSheetsParser::GetCellValue(Ravelstone::QormSpreadSheet& sheet, const std::string& row,
                                             const std::string& column) {
    try {
        return sheet.At(row, column).value;
    } catch (const std::exception& error) {
        Console::Info("Cannot get value from cell: {}:{}, error: {}", row, column, error.what());
        return {};
    }
}

bool GoogleSheetsParser::IsKeyValid(const std::string& id) { return !id.empty() && id != SheetsSchema::MechanicsName; }

}  // namespace hv::editor

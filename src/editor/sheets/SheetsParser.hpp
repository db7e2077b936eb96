#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/ElementMeta.hpp"
#include "editor/document/LevelConfigDTO.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/sheets/Spreadsheets.hpp"

namespace hv::editor {

/// Turns the text of one cell into a value of the catalogue or of a progression-flow row, with a fallback for a text
/// that is missing or cannot be read. Cells are found by row title and column title. It holds no state.
template <class Sheet>
class AbstractSheetsParser {
public:
    virtual ~AbstractSheetsParser() = default;

    virtual std::string GetCellValue(Sheet& sheet, const std::string& row, const std::string& column) = 0;
    /// False for "MechanicsName" and an empty text.
    virtual bool IsKeyValid(const std::string& id) = 0;
    /// The id without its first bracketed part, trimmed.
    virtual std::string TrimRegularId(const std::string& id);
    virtual std::string ParseDeveloperId(Sheet& sheet, const std::string& rowId);
    virtual std::string ParseLegend(Sheet& sheet, const std::string& rowId);
    virtual bool ParseTarget(Sheet& sheet, const std::string& rowId);
    virtual int32_t ParseTargetCount(Sheet& sheet, const std::string& rowId);
    virtual bool ParseDynamic(Sheet& sheet, const std::string& rowId);
    virtual bool ParseColorChange(Sheet& sheet, const std::string& rowId);
    virtual std::string ParseGroupId(Sheet& sheet, const std::string& rowId);
    virtual int32_t ParseLayerId(Sheet& sheet, const std::string& rowId);
    virtual int32_t ParseGradations(Sheet& sheet, const std::string& rowId);
    virtual int32_t ParseInitialGradation(Sheet& sheet, const std::string& rowId);
    virtual int32_t ParseVariants(Sheet& sheet, const std::string& rowId);
    virtual ElementSize ParseSize(Sheet& sheet, const std::string& rowId);
    virtual std::pair<std::string, FieldAction> ParseAction(Sheet& sheet, const std::string& regularId,
                                                            const std::string& associatedRegularId,
                                                            const std::string& customActionId);
    virtual std::vector<int32_t> ParseScores(Sheet& sheet, const std::string& row);
    virtual int32_t ParseStarScore(Sheet& sheet, const std::string& row, const std::string& column);
    virtual std::vector<std::string> ParseGoalsLegend(Sheet& sheet, const std::string& row);
    virtual int32_t ParseMoves(Sheet& sheet, const std::string& row);
    virtual int32_t ParseVersion(Sheet& sheet, const std::string& row);
    /// The current local date and time when the text is missing or not dd.MM.yyyy.
    virtual DateTime ParseDate(Sheet& sheet, const std::string& row);

    /// "NO" is 100.
    int32_t ParseLevelAbility(Sheet& sheet, const std::string& row);
    /// Always four entries, "Goal1" to "Goal4".
    std::vector<int32_t> ParseGoalCount(Sheet& sheet, const std::string& id);
    LevelDifficulty ParseDifficulty(Sheet& sheet, const std::string& id);

    /// A whole decimal number, surrounding blanks allowed; throws std::invalid_argument.
    static int32_t ParseInt(const std::string& text);
    /// dd/MM/yyyy or dd.MM.yyyy exactly; nothing otherwise.
    static std::optional<DateTime> ParseDayMonthYear(const std::string& text);
};

/// The parser of the tables that the spreadsheet client reads.
class GoogleSheetsParser final : public AbstractSheetsParser<Ravelstone::QormSpreadSheet> {
public:
    /// The empty text, with a console line, when the row, the column or the cell is not there.
    std::string GetCellValue(Ravelstone::QormSpreadSheet& sheet, const std::string& row,
                             const std::string& column) override;
    bool IsKeyValid(const std::string& id) override;
};

}  // namespace hv::editor

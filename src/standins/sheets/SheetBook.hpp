#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "standins/server/Database.hpp"

namespace hv::standins {

/// A range in A1 notation: a worksheet, a start cell and an end cell (the start alone is a single cell).
struct SheetRange {
    std::string worksheet;
    int startColumn = 1;
    int startRow = 1;
    int endColumn = 1;
    int endRow = 1;

    /// Nothing for a text that is no range.
    static std::optional<SheetRange> Parse(const std::string& text);
};

/// The cells of the spreadsheets, kept in the servers' database: one row a non-empty cell.
class SheetBook {
public:
    static constexpr char PlaceholderRefreshToken[] = "stand-in-refresh";
    static constexpr char DescriptionSheet[] = "halvane-mechanics-description";
    static constexpr char DescriptionWorksheet[] = "Description";
    static constexpr char EditorSheet[] = "halvane-mechanics-editor";
    static constexpr char EditorWorksheet[] = "Matrix";
    static constexpr char FlowSheet[] = "halvane-progression-flow";
    static constexpr char FlowWorksheet[] = "Flow";
    /// Level numbers that the progression flow has rows for.
    static constexpr int FlowLevels = 200;

    explicit SheetBook(Database& database);

    /// Makes the three spreadsheets when there are none: the element descriptions and the placement matrix from the
    /// catalogue's records in the folder, and a progression flow with its titles and level numbers.
    void SeedIfEmpty(const std::filesystem::path& catalogue);

    bool HasSheet(const std::string& sheet);
    bool HasWorksheet(const std::string& sheet, const std::string& worksheet);
    /// The rows of the range, without the empty rows after the last filled one and the empty cells at each row's end.
    std::vector<std::vector<std::string>> Values(const std::string& sheet, const SheetRange& range);
    /// An empty text clears the cell.
    void Set(const std::string& sheet, const std::string& worksheet, int row, int column, const std::string& value);
    void AddWorksheet(const std::string& sheet, const std::string& worksheet);

private:
    void SetRow(const std::string& sheet, const std::string& worksheet, int row, const std::vector<std::string>& cells);

    Database& _database;
};

}  // namespace hv::standins

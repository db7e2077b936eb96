/*
 * Keeps spreadsheets in two database tables, one of worksheets and one of their cells, and fills
 * three sheets from a catalogue of records the first time. Rows and columns count from 1, as in
 * the ranges that `SheetRange::Parse` reads, and an empty cell has no row in the table. Writing a
 * cell neither checks for its worksheet nor adds it, so `AddWorksheet` is a call of its own.
 */
#include "standins/sheets/SheetBook.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/Console.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"

namespace hv::standins {
namespace {

// Counts in base 26 with digits from 1 to 26, so there is no zero digit: "Z" is 26 and "AA" is 1 *
// 26 + 1 = 27. It expects letters alone.
int ColumnNumber(const std::string& letters) {
    int number = 0;
    for (const char c : letters) number = number * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    return number;
}

/// Letters, then digits; either may be missing.
bool ParseCell(const std::string& text, int& column, int& row, int rowIfMissing) {
    size_t at = 0;
    std::string letters;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) letters += text[at++];
    std::string digits;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) digits += text[at++];
    // Anything after the digits refuses the cell. Three letters reach column 18278 ("ZZZ"), and
    // seven digits keep `std::stoi` within an int.
    if (at != text.size() || letters.empty() || letters.size() > 3 || digits.size() > 7) return false;
    column = ColumnNumber(letters);
    row = digits.empty() ? rowIfMissing : std::stoi(digits);
    // Row 0 is refused only after both results are written, so they mean nothing when this returns
    // false.
    return row >= 1;
}

std::string Phrase(int action) {
    switch (action) {
        case 1: return "replaces";
        case 2: return "nothing happens";
        case 3: return "increases or decreases gradation";
        case 4: return "can be in same cell";
        default: return "";
    }
}

// Only a true boolean counts: a missing field, a null or the number 1 gives "no".
std::string Flag(const Value* value) { return value && value->IsBool() && value->AsBool() ? "yes" : "no"; }

std::string Text(const Value& record, std::string_view name) {
    const Value* value = record.Find(name);
    if (!value || value->IsNull()) return {};
    // A string goes in without quotes and anything else as its JSON, so the number 3 becomes "3".
    return value->IsString() ? value->AsString() : value->ToJson();
}

/// The mechanics the flow has columns for: what a designer plans a level by, not the board's basics or power-ups.
bool IsFlowMechanic(const std::string& id) {
    static const std::vector<std::string> left = {"Cell",
                                                  "EmptyCell",
                                                  "DisabledCellPassable",
                                                  "DisabledCellNotPassable",
                                                  "FromGroupColor",
                                                  "EndGoals",
                                                  "EndGoalsBigDrop",
                                                  "Bomb",
                                                  "LineVert",
                                                  "LineHor",
                                                  "ColorBomb",
                                                  "SuperCell",
                                                  "ColoredBall2",
                                                  "SameBoxOfSweets",
                                                  "ClayAim"};
    // The rockets are left out by prefix because the flow's titles get a single "Space Rocket"
    // column for them.
    return std::find(left.begin(), left.end(), id) == left.end() && !id.starts_with("SpaceRocket");
}

}  // namespace

// Reads a worksheet and its cells: "'My Tab'!B2:D" gives My Tab, columns 2 to 4 and rows 2 to
// 1,000,000, since an end without a row is open. The last "!" divides the two, so a worksheet's
// name may hold one itself.
std::optional<SheetRange> SheetRange::Parse(const std::string& text) {
    const size_t bang = text.rfind('!');
    if (bang == std::string::npos || bang == 0) return std::nullopt;
    SheetRange range;
    range.worksheet = text.substr(0, bang);
    // The length is checked so that a lone quote is not taken for both the opening and the closing
    // one.
    if (range.worksheet.size() >= 2 && range.worksheet.front() == '\'' && range.worksheet.back() == '\'')
        range.worksheet = range.worksheet.substr(1, range.worksheet.size() - 2);
    const std::string cells = text.substr(bang + 1);
    const size_t colon = cells.find(':');
    // Without a colon, `substr` takes the whole text, and the range becomes that one cell; "A"
    // alone means A1.
    if (!ParseCell(cells.substr(0, colon), range.startColumn, range.startRow, 1)) return std::nullopt;
    if (colon == std::string::npos) {
        range.endColumn = range.startColumn;
        range.endRow = range.startRow;
    } else if (!ParseCell(cells.substr(colon + 1), range.endColumn, range.endRow, 1'000'000)) {
        return std::nullopt;
    }
    // A range that runs backwards is refused, which keeps the offsets in `Values` from going below
    // zero.
    if (range.endColumn < range.startColumn || range.endRow < range.startRow) return std::nullopt;
    return range;
}

SheetBook::SheetBook(Database& database) : _database(database) {
    // The primary keys are what `INSERT OR IGNORE` and `INSERT OR REPLACE` below go by: without
    // them, a second write would add a duplicate.
    _database.Run("CREATE TABLE IF NOT EXISTS sheet_tabs (sheet TEXT, tab TEXT, PRIMARY KEY (sheet, tab))");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS sheet_cells (sheet TEXT, tab TEXT, r INTEGER, c INTEGER, value TEXT, "
        "PRIMARY KEY (sheet, tab, r, c))");
}

bool SheetBook::HasSheet(const std::string& sheet) {
    return !_database.One("SELECT sheet FROM sheet_tabs WHERE sheet = ? LIMIT 1", {sheet}).IsNull();
}

bool SheetBook::HasWorksheet(const std::string& sheet, const std::string& worksheet) {
    return !_database.One("SELECT sheet FROM sheet_tabs WHERE sheet = ? AND tab = ?", {sheet, worksheet}).IsNull();
}

void SheetBook::AddWorksheet(const std::string& sheet, const std::string& worksheet) {
    _database.Run("INSERT OR IGNORE INTO sheet_tabs VALUES (?, ?)", {sheet, worksheet});
}

// Gives rows counted from the range's start, only as long as their last filled cell. For B2:D4
// with just C3 filled, the result is an empty row, then a row of "" and the value; row 4 is not
// there at all.
std::vector<std::vector<std::string>> SheetBook::Values(const std::string& sheet, const SheetRange& range) {
    const std::vector<Database::Row> cells = _database.Run(
        "SELECT r, c, value FROM sheet_cells WHERE sheet = ? AND tab = ? AND r BETWEEN ? AND ? AND c BETWEEN ? AND ? "
        "ORDER BY r, c",
        {sheet, range.worksheet, range.startRow, range.endRow, range.startColumn, range.endColumn});
    std::vector<std::vector<std::string>> rows;
    for (const Database::Row& cell : cells) {
        const size_t row = static_cast<size_t>(cell[0].AsInt() - range.startRow);
        const size_t column = static_cast<size_t>(cell[1].AsInt() - range.startColumn);
        // Growing to the cell's place fills the gaps before it with empty rows and, below, empty
        // texts.
        if (rows.size() <= row) rows.resize(row + 1);
        if (rows[row].size() <= column) rows[row].resize(column + 1);
        rows[row][column] = cell[2].AsString();
    }
    return rows;
}

void SheetBook::Set(const std::string& sheet, const std::string& worksheet, int row, int column,
                    const std::string& value) {
    // An empty value deletes the cell, so that blanks at the end of a row don't lengthen what
    // `Values` gives.
    if (value.empty()) {
        _database.Run("DELETE FROM sheet_cells WHERE sheet = ? AND tab = ? AND r = ? AND c = ?",
                      {sheet, worksheet, row, column});
    } else {
        _database.Run("INSERT OR REPLACE INTO sheet_cells VALUES (?, ?, ?, ?, ?)",
                      {sheet, worksheet, row, column, value});
    }
}

void SheetBook::SetRow(const std::string& sheet, const std::string& worksheet, int row,
                       const std::vector<std::string>& cells) {
    // Cells beyond the end of the list keep what they held, so a shorter row does not clear a
    // longer one.
    for (size_t i = 0; i < cells.size(); ++i) Set(sheet, worksheet, row, static_cast<int>(i) + 1, cells[i]);
}

void SheetBook::SeedIfEmpty(const std::filesystem::path& catalogue) {
    // The description sheet stands for all three: once it has a worksheet, nothing is written
    // again and later edits stay.
    if (HasSheet(DescriptionSheet)) return;
    AddWorksheet(DescriptionSheet, DescriptionWorksheet);
    AddWorksheet(EditorSheet, EditorWorksheet);
    AddWorksheet(FlowSheet, FlowWorksheet);

    std::map<std::string, Value> records;  // By file name, so that the order is the same on every machine.
    std::error_code missing;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and the sheets get their titles without mechanics.
    for (const auto& entry : std::filesystem::directory_iterator(catalogue, missing)) {
        if (entry.path().extension() != ".dat") continue;
        try {
            // A file that cannot be read or parsed costs only its own row: the rest of the
            // catalogue still goes in.
            records.emplace(entry.path().filename().string(), Value::ParseJson(files::Read(entry.path())));
        } catch (const std::exception& error) {
            Console::Warning("The sheets leave out {}: {}", entry.path().filename().string(), error.what());
        }
    }

    SetRow(DescriptionSheet, DescriptionWorksheet, 1,
           {"MechanicsName", "DeveloperId", "Legend", "Target", "TargetCount", "Dynamic", "ColorChange", "GroupId",
            "Layer", "Gradations", "InitialGradation", "Variants", "Size"});
    std::vector<std::string> matrixTitles = {"MechanicsName"};
    std::vector<std::string> mechanics;
    int row = 2;
    for (const auto& [name, record] : records) {
        const std::string regularId = Text(record, "RegularId");
        const Value* size = record.Find("Size");
        // Height comes before width: Y 2 and X 3 give "2x3".
        const std::string footprint =
            size && size->IsObject() ? Text(*size, "Y") + "x" + Text(*size, "X") : std::string("1x1");
        SetRow(DescriptionSheet, DescriptionWorksheet, row++,
               {regularId, Text(record, "DeveloperId"), Text(record, "Legend"), Flag(record.Find("Target")),
                Text(record, "TargetCount"), Flag(record.Find("Dynamic")), Flag(record.Find("ColorChange")),
                Text(record, "GroupId"), Text(record, "LayerId"), Text(record, "GradationsCount"),
                Text(record, "InitialGradation"), Text(record, "Variants"), footprint});
        matrixTitles.push_back(regularId);
        if (IsFlowMechanic(regularId)) mechanics.push_back(regularId);
    }

    SetRow(EditorSheet, EditorWorksheet, 1, matrixTitles);
    row = 2;
    for (const auto& [name, record] : records) {
        std::vector<std::string> cells = {Text(record, "RegularId")};
        const Value* actions = record.Find("Actions");
        // Starts at 1 because the first title heads the column of names. Rows and columns follow
        // the same order of records, so the third mechanic has row 4 and column 4. Each cell says
        // what the row's mechanic does with the column's, and stays blank without a known action.
        for (size_t i = 1; i < matrixTitles.size(); ++i) {
            const Value* action = actions ? actions->Find(matrixTitles[i]) : nullptr;
            cells.push_back(action && action->IsInteger() ? Phrase(action->AsInt()) : std::string());
        }
        SetRow(EditorSheet, EditorWorksheet, row++, cells);
    }

    // The titles of B to U, then the mechanics from V: the rockets share one column, and "Generators" ends it.
    std::vector<std::string> flow = {"GUID",        "Level", "Date",   "V.",     "Hard Level",
                                     "LA\nCounter", "Moves", "Star 1", "Star 2", "Star 3",
                                     "Goal1",       "Goal2", "Goal3",  "Goal4",  "Goals"};
    // Pads the 15 titles with blanks to 21 columns, so that the mechanics inserted at the end
    // begin at column 22, which is V.
    flow.resize(21);
    mechanics.push_back("Space Rocket");
    // At most 38 are kept before "Generators" is added, so the row ends at column 60 at the
    // latest.
    mechanics.resize(std::min<size_t>(mechanics.size(), 38));
    mechanics.push_back("Generators");
    flow.insert(flow.end(), mechanics.begin(), mechanics.end());
    SetRow(FlowSheet, FlowWorksheet, 1, flow);
    // Row 1 holds the titles, so level 1 stands in row 2, under "Level" in column 2.
    for (int level = 1; level <= FlowLevels; ++level)
        Set(FlowSheet, FlowWorksheet, level + 1, 2, std::to_string(level));
}

}  // namespace hv::standins

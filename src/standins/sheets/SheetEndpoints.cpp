/*
 * Serves the spreadsheets of a SheetBook over HTTP, in JSON. AddSheetEndpoints fills an empty
 * book, then adds a token route, a GET route for a range and a POST route for a batch of writes.
 * Both spreadsheet routes go the same way: check the granted token, cut the sheet's name out of
 * the path, answer 404 for an unknown sheet, and hand the remainder to Read or BatchUpdate. The
 * two handlers share one book and one database, so a write is there for the next read.
 */
#include "standins/sheets/SheetEndpoints.hpp"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/records/BoundedJson.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/Endpoints.hpp"
#include "standins/TokenGrant.hpp"
#include "standins/sheets/SheetBook.hpp"

namespace hv::standins {
namespace {

constexpr char Prefix[] = "/sheets/v4/spreadsheets/";

// The status is given twice in the body, as a number and as a word. Any status besides 401 and 404
// gets the word INVALID_ARGUMENT, so a new kind of error needs its own case here.
ServerAnswer ErrorAnswer(int status, const std::string& message) {
    const std::string state = status == 401 ? "UNAUTHENTICATED" : status == 404 ? "NOT_FOUND" : "INVALID_ARGUMENT";
    return {status,
            Value::Of({{"error", Value::Of({{"code", status}, {"message", message}, {"status", state}})}}).ToJson()};
}

// The word "sheet" is also given to AddTokenEndpoint and to the gate of the POST route. The three
// have to agree, or granted tokens are not found.
bool Authorized(Database& database, const ServerRequest& request) {
    return HasGrantedToken(database, "sheet", request);
}

ServerAnswer Unauthorized() { return ErrorAnswer(401, "Request had invalid authentication credentials."); }

// Turns a JSON value into a cell's text. Null becomes an empty text, which clears the cell when it
// is set. Whole numbers are tested before other numbers, so 12 is written as "12" without passing
// through a double. A list or an object throws.
std::string TextOf(const Value& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool() ? "TRUE" : "FALSE";
    if (value.IsInteger()) return std::to_string(value.AsInt64());
    if (value.IsNumber()) return Value(value.AsDouble()).ToJson();
    throw DataError("A cell takes a text, a number or a flag");
}

// A text that is no range and a worksheet that the sheet lacks get the same 400. The answer
// repeats the range as it was asked for, not as it was parsed.
ServerAnswer Read(SheetBook& book, const std::string& sheet, const std::string& rangeText) {
    const std::optional<SheetRange> range = SheetRange::Parse(rangeText);
    if (!range || !book.HasWorksheet(sheet, range->worksheet))
        return ErrorAnswer(400, "Unable to parse range: " + rangeText);
    const std::vector<std::vector<std::string>> rows = book.Values(sheet, *range);
    Value answer = Value::Of({{"range", rangeText}, {"majorDimension", "ROWS"}});
    // A range with no filled cells is answered without "values" at all, not with an empty list, so
    // a reader has to allow for the missing key.
    if (!rows.empty()) {
        Value::Array values;
        for (const std::vector<std::string>& row : rows) {
            Value::Array cells(row.begin(), row.end());
            values.emplace_back(std::move(cells));
        }
        answer.Set("values", Value(std::move(values)));
    }
    return {.body = answer.ToJson()};
}

ServerAnswer BatchUpdate(SheetBook& book, const std::string& sheet, const std::string& body) {
    // A batch is as long as a file, so it is read with a record's bound on its values, not its length.
    const Value request = ParseJsonOfAtMost(body, Router::MostValues);
    const Value* option = request.Find("valueInputOption");
    if (!option || (!option->IsInteger() && !option->IsString())) return ErrorAnswer(400, "Invalid valueInputOption");
    const Value* data = request.Find("data");
    if (!data || !data->IsArray()) return ErrorAnswer(400, "Invalid data");
    // Every range is checked before any is written, so that a refused batch changes nothing.
    std::vector<std::pair<SheetRange, const Value*>> updates;
    // The first pass only checks and collects. It stops at the first bad entry, before the book
    // has been touched.
    for (const Value& entry : data->Items()) {
        const Value* rangeText = entry.Find("range");
        const Value* values = entry.Find("values");
        if (!rangeText || !rangeText->IsString()) return ErrorAnswer(400, "Invalid data: a range is missing");
        const std::optional<SheetRange> range = SheetRange::Parse(rangeText->AsString());
        if (!range || !book.HasWorksheet(sheet, range->worksheet))
            return ErrorAnswer(400, "Unable to parse range: " + rangeText->AsString());
        // Missing or null values pass the check, and the second pass skips them: such an entry
        // leaves its cells as they were and adds nothing to the count.
        if (values && !values->IsNull() && !values->IsArray()) return ErrorAnswer(400, "Invalid values");
        // The pointer leads into the parsed request, which has to outlive the list of updates.
        updates.emplace_back(*range, values);
    }
    int cells = 0;
    for (const auto& [range, values] : updates) {
        if (!values || values->IsNull()) continue;
        // Cells are laid out from the range's start cell, rows downwards and columns to the right.
        // Values [["x","y"],["z"]] at B2 set B2, C2 and B3, which counts as 3 cells.
        int row = range.startRow;
        for (const Value& line : values->Items()) {
            if (!line.IsArray()) throw DataError("A row of values is a list");
            int column = range.startColumn;
            for (const Value& cell : line.Items()) {
                book.Set(sheet, range.worksheet, row, column++, TextOf(cell));
                // Cleared cells are counted as well, since the count rises with each Set.
                ++cells;
            }
            ++row;
        }
    }
    return {.body = Value::Of({{"spreadsheetId", sheet}, {"totalUpdatedCells", cells}}).ToJson()};
}

}  // namespace

/// The designers' spreadsheets: a token endpoint for the refresh token that the setting `sheets.refresh-token`
/// names (the placeholder of "Qorm_Config" without it), reads of a range and batch updates, below "/sheets". The
/// three spreadsheets of the editor are made from the shipped element catalogue on first use.
void AddSheetEndpoints(Router& router, ServerState& state) {
    Database& database = state.database;
    // Both handlers hold a share of the book, so it lives on after this function returns. The
    // database is held by reference only and has to outlive the router's handlers.
    auto book = std::make_shared<SheetBook>(database);
    book->SeedIfEmpty(Folders::Data() / "editor" / "ElementsMeta");

    // The setting is looked up inside a function, so its value is the one in force when the
    // endpoint calls it.
    AddTokenEndpoint(router, database, "/sheets/oauth2/v4/token", "sheet",
                     [] { return Settings::Get("sheets.refresh-token", SheetBook::PlaceholderRefreshToken); });

    router.Add(HttpMethod::GET, Prefix, [&database, book](const ServerRequest& request) -> ServerAnswer {
        if (!Authorized(database, request)) return Unauthorized();
        const std::string rest = request.path.substr(std::string_view(Prefix).size());
        // For a path that goes on with "abc/values/Flow!A1", the sheet is "abc" and the range is
        // "Flow!A1". The 8 below is the length of "/values/".
        const size_t slash = rest.find("/values/");
        if (slash == std::string::npos) return ErrorAnswer(404, "Requested entity was not found.");
        const std::string sheet = rest.substr(0, slash);
        if (!book->HasSheet(sheet)) return ErrorAnswer(404, "Requested entity was not found.");
        return Read(*book, sheet, rest.substr(slash + 8));
    });

    router.Add(
        HttpMethod::POST, Prefix,
        [&database, book](const ServerRequest& request) -> ServerAnswer {
            if (!Authorized(database, request)) return Unauthorized();
            const std::string rest = request.path.substr(std::string_view(Prefix).size());
            constexpr std::string_view batch = "/values:batchUpdate";
            // The batch suffix has to end the path: "abc/values:batchUpdate" gives the sheet
            // "abc", and anything after the suffix gives a 404.
            if (!rest.ends_with(batch)) return ErrorAnswer(404, "Requested entity was not found.");
            const std::string sheet = rest.substr(0, rest.size() - batch.size());
            if (!book->HasSheet(sheet)) return ErrorAnswer(404, "Requested entity was not found.");
            return BatchUpdate(*book, sheet, request.body);
        },
        LongestBody::File, GrantedTokenGate(database, "sheet", Unauthorized()));
}

}  // namespace hv::standins

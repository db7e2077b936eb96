#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.hpp"
#include "platform/records/Fields.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/sheets/SecondaryKeyDictionary.hpp"

namespace hv::Ravelstone {

/// A list of handlers; raising it with none does nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    void Add(Handler handler) { _handlers.push_back(std::move(handler)); }
    void Raise(const Args&... args) const {
        for (const Handler& handler : std::vector<Handler>(_handlers)) handler(args...);
    }

private:
    std::vector<Handler> _handlers;
};

/// The access token state of the spreadsheet service, also the shape of the token endpoint's answer.
struct GoogleDataResponse {
    std::string access_token;
    std::string refresh_token;
    std::string token_type;
    int32_t expires_in = 0;
    /// Set by the client, not part of the answer.
    DateTime nextRefreshTime;
};
HV_RECORD(GoogleDataResponse, (), (access_token, refresh_token, token_type, expires_in, nextRefreshTime))

/// The client's credentials and the two addresses it talks to, from the configuration "Qorm_Config". The client id,
/// the client secret and the refresh token may be laid over by the settings `sheets.client-id`,
/// `sheets.client-secret` and `sheets.refresh-token`. An address without a scheme lies below the setting `server`.
struct RavelstoneConfig {
    std::string CLIENT_ID;
    std::string CLIENT_SECRET;
    std::string ACCESS_TOKEN;
    std::string REFRESH_TOKEN;
    std::string API_Key;
    int32_t PORT = 0;
    GoogleDataResponse gdr;
    /// The host of the spreadsheet API, below which "/v4/spreadsheets" lies.
    std::string API_HOST;
    /// The host of the token endpoint "/oauth2/v4/token".
    std::string AUTH_HOST;
};
HV_RECORD(RavelstoneConfig, (),
          (CLIENT_ID, CLIENT_SECRET, ACCESS_TOKEN, REFRESH_TOKEN, API_Key, PORT, gdr, API_HOST, AUTH_HOST))

/// Column letters and numbers.
struct RavelstoneUtilities {
    /// "A" is 1, "AA" 27; letter case does not count. Throws DataError past "ZZZ", the last column of a sheet.
    static int NumberFromExcelColumn(std::string_view letters);
    /// 1 is "A"; zero or less gives "".
    static std::string ExcelColumnFromNumber(int number);
    /// One letter: its index + 1; more: index(first) x 26 + index(second) + 27.
    static int GetIndexInAlphabet(std::string_view text);
    /// Throws std::out_of_range for anything but a Latin letter.
    static int IndexInAlphabet(char letter);
    /// Percent-encodes a text for one segment of a path.
    static std::string Escape(std::string_view text);
};

/// What to read: one rectangular range of one worksheet.
struct Qorm_Search {
    Qorm_Search() = default;
    Qorm_Search(std::string sheetId, std::string worksheetName) : sheetId(std::move(sheetId)) {
        this->worksheetName = std::move(worksheetName);
    }
    Qorm_Search(std::string sheetId, std::string worksheetName, std::string startCell)
        : Qorm_Search(std::move(sheetId), std::move(worksheetName)) {
        this->startCell = std::move(startCell);
    }
    Qorm_Search(std::string sheetId, std::string worksheetName, std::string startCell, std::string endCell)
        : Qorm_Search(std::move(sheetId), std::move(worksheetName), std::move(startCell)) {
        this->endCell = std::move(endCell);
    }
    Qorm_Search(std::string sheetId, std::string worksheetName, std::string startCell, std::string endCell,
                std::string titleColumn, int titleRow)
        : Qorm_Search(std::move(sheetId), std::move(worksheetName), std::move(startCell), std::move(endCell)) {
        this->titleColumn = std::move(titleColumn);
        this->titleRow = titleRow;
    }

    std::string sheetId;
    std::string worksheetName = "Sheet1";
    std::string startCell = "A1";
    std::string endCell = "Z100";
    std::string titleColumn = "A";
    int titleRow = 1;

    /// The range in A1 notation: worksheet, "!", start, ":", end.
    std::string Range() const { return worksheetName + "!" + startCell + ":" + endCell; }
};

/// A range and its rows of texts, as the service answers and takes them.
struct ValueRange {
    ValueRange() = default;
    explicit ValueRange(std::vector<std::vector<std::string>> rows) : values(std::move(rows)) {}
    explicit ValueRange(std::vector<std::string> row) : values{std::move(row)} {}
    explicit ValueRange(std::string cell) : values{{std::move(cell)}} {}

    void Add(std::vector<std::string> row) { values.push_back(std::move(row)); }

    std::string range;
    std::vector<std::vector<std::string>> values;

    /// Reads an answer; numbers and flags become their texts, other members are ignored. Throws DataError, also for
    /// a range past the last column of a sheet.
    static ValueRange FromJson(std::string_view json);
    std::string ToJson() const;
};

/// One answer of a read.
struct Qorm_SpreadsheetResponce {
    ValueRange valueRange;
    std::string sheetInfo;

    /// The part of the range between "!" and ":".
    std::string StartCell() const;
    /// The part after ":".
    std::string EndCell() const;
};

enum class ValueInputOption { RAW = 0, USER_ENTERED = 1 };

class BatchRequestBody;

/// One cell of a read table.
struct Qorm_Cell {
    Qorm_Cell() = default;
    Qorm_Cell(std::string value, std::string column, int row)
        : column(std::move(column)), row(row), value(std::move(value)) {}

    std::string column;
    std::string columnId;
    int row = -1;
    std::string rowId;
    std::string value;
    std::vector<std::string> titleConnectedCells;

    std::string CellRef() const { return column + std::to_string(row); }
    const std::string& Column() const { return column; }
    int Row() const { return row; }
    /// Takes the new text as this cell's own and gives the one-cell update that writes it.
    ValueRange AddCellToBatchUpdate(const std::string& newValue);
};

/// The table a read builds, one sheet row a frame: cells by reference, by row number or title and by column letters
/// or title.
class QormSpreadSheet final : public std::enable_shared_from_this<QormSpreadSheet> {
public:
    using CellList = std::vector<Qorm_Cell*>;

    QormSpreadSheet() = default;
    QormSpreadSheet(const QormSpreadSheet&) = delete;
    QormSpreadSheet& operator=(const QormSpreadSheet&) = delete;

    /// Every cell, by reference such as "C7".
    std::unordered_map<std::string, Qorm_Cell> Cells;
    /// The cells of each column, top down, by letters and by the column's title.
    Fennick::SecondaryKeyDictionary<std::string, CellList> columns;
    /// The cells of each row, left to right, by number and by the row's title.
    Fennick::SecondaryKeyDictionary<int, CellList, std::string> rows;
    bool IsReady = false;

    Event<std::string, float> OnProgressChangedEvent;
    /// Column number, cells in the row, row number, rows in the answer.
    Event<int, int, int, int> ParsingProgress;
    Event<> OnReadyEvent;

    /// Throws std::out_of_range when there is no such cell.
    Qorm_Cell& operator[](const std::string& cellRef);
    /// The cell of that row title and column title; throws std::out_of_range when either or the cell is missing.
    Qorm_Cell& At(const std::string& rowTitle, const std::string& columnTitle);

    /// Starts building the table on the runner; `OnReadyEvent` tells when it is complete.
    void CreateSheetAsync(Qorm_SpreadsheetResponce answer, std::string titleColumn, int titleRow);
    /// Builds it all at once, for callers that do not wait.
    void CreateSheet(const Qorm_SpreadsheetResponce& answer, const std::string& titleColumn, int titleRow);

private:
    static Routine Build(std::shared_ptr<QormSpreadSheet> sheet, Qorm_SpreadsheetResponce answer,
                         std::string titleColumn, int titleRow);
    void AddRow(const std::vector<std::string>& values, int startColumn, int row, int rowsCount,
                const std::string& titleColumn, int titleRow);
    void LinkTitles(const std::string& titleColumn, int titleRow);

    /// Cells whose row or column title lies after them, titled once the table is complete.
    std::vector<Qorm_Cell*> _pendingTitles;
};

using SheetPtr = std::shared_ptr<QormSpreadSheet>;

/// Single-cell updates sent in one request, in the order added.
class BatchRequestBody {
public:
    ValueInputOption valueInputOption = ValueInputOption::USER_ENTERED;
    std::vector<ValueRange> data;

    void Add(ValueRange valueRange) { data.push_back(std::move(valueRange)); }
    /// Prefixes each range with the worksheet's name and sends the batch.
    void Send(const Qorm_Search& search, std::function<void(bool success, const std::string& error)> callback);
    /// The option as its number; a text made only of digits, without a leading zero, goes out as a number.
    std::string ConvertToJson() const;
    /// In a batch's text, every entry whose only value is a text of digits without a leading zero gets it as a
    /// number. A text that is no batch is handed back as it is.
    static std::string ConvertStringNumbersToInt(const std::string& json);
};

/// Query parameters, joined as "name=value&".
struct QormString {
    std::string url;
    void AddParam(const std::string& name, const std::string& value) { url += name + "=" + value + "&"; }
};

/// Keeps the access token fresh.
class GoogleAuthrisationHelper {
public:
    using Done = std::function<void(bool success, const std::string& error)>;
    /// Refreshes when due, and once more after a failure; `done` is told the last outcome.
    static void CheckForRefreshTokenAsync(const Done& done);
    /// The same as a routine, without the second try.
    static Routine CheckForRefreshToken();
};

/// The spreadsheet client. Every completion comes on the main thread. The token goes in an "Authorization: Bearer"
/// header and is never written to the log.
class SpreadsheetManager {
public:
    using Progress = std::function<void(const std::string& status, float progress)>;
    using ReadDone = std::function<void(bool success, const std::string& error, SheetPtr sheet)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    /// Null when "Qorm_Config" is missing or malformed.
    static RavelstoneConfig* Config();
    /// Forgets the configuration and the token, so that the next use reads them again.
    static void Reset();

    /// Reads the range and builds its table; `complete` runs once, after the table is complete or on failure.
    static void ReadAsync(const Qorm_Search& search, const Progress& progressChanged, const ReadDone& complete);
    /// Reads the range on the runner and hands over the table as soon as its building has started; the caller waits
    /// for its `OnReadyEvent` unless `IsReady`. A failure is logged and handed over without a table.
    static void Read(const Qorm_Search& search, ReadDone callback);
    /// Sends a batch update; the callback is told how it went.
    static void WriteBatch(const Qorm_Search& search, std::string json, Done callback);
    /// Writes a range, or one cell's text.
    static void Write(const Qorm_Search& search, const ValueRange& values, Done callback);
    static void Write(const Qorm_Search& search, const std::string& text, Done callback);
    /// Appends rows after the table that starts at the search's start cell.
    static void Append(const Qorm_Search& search, const ValueRange& values, Done callback);

    /// The address of a spreadsheet's path: "/v4/spreadsheets/" and the percent-encoded id.
    static std::string SpreadsheetUrl(const std::string& sheetId);
    static std::string TokenUrl();
};

}  // namespace hv::Ravelstone

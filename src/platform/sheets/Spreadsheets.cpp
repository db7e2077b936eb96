#include "platform/sheets/Spreadsheets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/TokenRefresh.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/sheets/Task.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::Ravelstone {
namespace {

using ThirdPary::Task;

struct State {
    std::optional<RavelstoneConfig> config;
};

PerRun<State> state;

/// An address of the configuration: as it stands with a scheme, else below the setting `server`.
std::string Host(const std::string& address) {
    std::string host = address;
    if (host.find("://") == std::string::npos) {
        std::string server = Settings::Get("server");
        if (server.find("://") == std::string::npos) server = "https://" + server;
        while (server.ends_with('/')) server.pop_back();
        while (host.starts_with('/')) host.erase(0, 1);
        host = host.empty() ? server : server + "/" + host;
    }
    while (host.ends_with('/')) host.pop_back();
    return host;
}

std::string ErrorOf(const HttpResponse& response) {
    if (!response.error.empty() && !response.IsHttpError()) return response.error;
    return "HTTP " + std::to_string(response.status) + (response.body.empty() ? "" : " | " + response.body);
}

bool Failed(const HttpResponse& response) { return response.IsNetworkError() || response.IsHttpError(); }

HttpRequest Authorized(HttpMethod method, std::string url) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    const RavelstoneConfig* config = SpreadsheetManager::Config();
    request.headers["Authorization"] = "Bearer " + (config ? config->gdr.access_token : std::string());
    return request;
}

HttpRequest JsonRequest(HttpMethod method, std::string url, std::string body) {
    HttpRequest request = Authorized(method, std::move(url));
    request.headers["Content-Type"] = "application/json; charset=utf-8";
    request.body = std::move(body);
    return request;
}

HttpRequest RefreshRequest(const RavelstoneConfig& config) {
    return TokenRefresh::Request(SpreadsheetManager::TokenUrl(),
                                 {config.CLIENT_ID, config.CLIENT_SECRET, config.gdr.refresh_token});
}

/// Takes the new token from the endpoint's answer; false when it holds none.
bool StoreToken(const std::string& body) {
    RavelstoneConfig* config = SpreadsheetManager::Config();
    const std::optional<FreshToken> token = TokenRefresh::ReadAnswer(body);
    if (!config || !token) return false;
    config->gdr.access_token = token->accessToken;
    config->gdr.nextRefreshTime = token->nextRefreshTime;
    return true;
}

bool RefreshDue() {
    const RavelstoneConfig* config = SpreadsheetManager::Config();
    return config && TokenRefresh::IsDue(config->gdr.nextRefreshTime);
}

void RefreshOnce(const GoogleAuthrisationHelper::Done& done) {
    const RavelstoneConfig* config = SpreadsheetManager::Config();
    if (!config) return done(false, "There is no Qorm_Config");
    if (!RefreshDue()) return done(true, "");
    Http::Send(RefreshRequest(*config), Http::Handler(Liveness::Forever(), [done](const HttpResponse& response) {
                   if (Failed(response)) return done(false, ErrorOf(response));
                   if (!StoreToken(response.body)) return done(false, "The token answer holds no access_token");
                   done(true, "");
               }));
}

/// Sends the request and waits for its answer.
Routine SendAndWait(HttpRequest request, std::shared_ptr<HttpResponse> answer) {
    auto done = std::make_shared<bool>(false);
    Http::Send(std::move(request), Http::Handler(Liveness::Forever(), [answer, done](const HttpResponse& response) {
                   *answer = response;
                   *done = true;
               }));
    co_await WaitUntil([done] { return *done; });
}

/// Runs the routine form of the token refresh as a task of its own and waits until it has finished.
Routine RefreshFirst() {
    const std::shared_ptr<Task> refresh = Task::Create(GoogleAuthrisationHelper::CheckForRefreshToken());
    co_await WaitUntil([refresh] { return !refresh->Running(); });
}

Routine ReadRoutine(Qorm_Search search, SpreadsheetManager::ReadDone callback) {
    co_await RefreshFirst();
    auto response = std::make_shared<HttpResponse>();
    co_await SendAndWait(Authorized(HttpMethod::GET, SpreadsheetManager::SpreadsheetUrl(search.sheetId) + "/values/" +
                                                         RavelstoneUtilities::Escape(search.Range())),
                         response);
    if (Failed(*response)) {
        const std::string error = ErrorOf(*response);
        Console::Error("Error loading data from google sheets {}", error);
        callback(false, error, nullptr);
        co_return;
    }
    if (response->body.empty() || response->body == "{}") {
        Console::Error("Unable to Retreive data from google sheets");
        callback(false, "Unable to Retreive data from google sheets", nullptr);
        co_return;
    }
    Qorm_SpreadsheetResponce answer;
    try {
        answer.valueRange = ValueRange::FromJson(response->body);
    } catch (const std::exception& error) {
        Console::Error("Error loading data from google sheets {}", error.what());
        callback(false, error.what(), nullptr);
        co_return;
    }
    auto sheet = std::make_shared<QormSpreadSheet>();
    sheet->CreateSheetAsync(std::move(answer), search.titleColumn, search.titleRow);
    callback(true, "", sheet);
}

Routine SendRoutine(HttpRequest request, SpreadsheetManager::Done callback) {
    co_await RefreshFirst();
    // The token is read when the request leaves, after the refresh.
    HttpRequest authorized = Authorized(request.method, request.url);
    authorized.headers["Content-Type"] = request.headers["Content-Type"];
    authorized.body = std::move(request.body);
    auto response = std::make_shared<HttpResponse>();
    co_await SendAndWait(std::move(authorized), response);
    const bool success = !Failed(*response);
    const std::string error = success ? std::string() : ErrorOf(*response);
    Console::Warning("Cell update request : {} with result : {} | {}", success ? " Success " : " Failed ", error,
                     response->body);
    if (callback) callback(success, error);
}

std::string TextOf(const Value& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool() ? "TRUE" : "FALSE";
    if (value.IsInteger()) return std::to_string(value.AsInt64());
    if (value.IsNumber()) return fmt::format("{}", value.AsDouble());
    return value.ToJson();
}

/// "ZZZ" is the last column that a sheet can have; longer letters would not even fit a column number.
constexpr size_t MaxColumnLetters = 3;

/// Whether each cell of a range in A1 notation ("Sheet!B2:D9") names a column that a sheet can have.
bool IsWithinColumns(std::string_view range) {
    const size_t bang = range.find('!');
    std::string_view cells = bang == std::string_view::npos ? range : range.substr(bang + 1);
    while (!cells.empty()) {
        const size_t colon = cells.find(':');
        const std::string_view cell = cells.substr(0, colon);
        const auto letters = std::ranges::count_if(cell, [](unsigned char c) { return std::isalpha(c) != 0; });
        if (static_cast<size_t>(letters) > MaxColumnLetters) return false;
        cells = colon == std::string_view::npos ? std::string_view() : cells.substr(colon + 1);
    }
    return true;
}

bool IsPlainNumber(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    return text.size() == 1 || text[0] != '0';
}

}  // namespace

// Column letters

int RavelstoneUtilities::NumberFromExcelColumn(std::string_view letters) {
    if (letters.size() > MaxColumnLetters)
        throw DataError(fmt::format("The column \"{}\" lies past the last column of a sheet", letters));
    int number = 0;
    for (const char c : letters) number = number * 26 + (std::toupper(static_cast<unsigned char>(c)) - 64);
    return number;
}

std::string RavelstoneUtilities::ExcelColumnFromNumber(int number) {
    std::string letters;
    while (number > 0) {
        const int m = (number - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>(65 + m));
        number = (number - m - 1) / 26;
    }
    return letters;
}

int RavelstoneUtilities::IndexInAlphabet(char letter) {
    const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (index < 0 || index > 25) throw std::out_of_range("This method only accepts standard Latin characters.");
    return index;
}

int RavelstoneUtilities::GetIndexInAlphabet(std::string_view text) {
    if (text.empty()) throw std::out_of_range("This method only accepts standard Latin characters.");
    if (text.size() == 1) return IndexInAlphabet(text[0]) + 1;
    return IndexInAlphabet(text[0]) * 26 + IndexInAlphabet(text[1]) + 27;
}

std::string RavelstoneUtilities::Escape(std::string_view text) { return EscapeUrl(text); }

// Records

ValueRange ValueRange::FromJson(std::string_view json) {
    const Value answer = Value::ParseJson(json);
    if (!answer.IsObject()) throw DataError("A value range is an object");
    ValueRange range;
    if (const Value* text = answer.Find("range"); text && text->IsString()) range.range = text->AsString();
    if (!IsWithinColumns(range.range))
        throw DataError(fmt::format("The range {} lies past the last column of a sheet", range.range));
    const Value* rows = answer.Find("values");
    if (!rows || rows->IsNull()) return range;
    if (!rows->IsArray()) throw DataError("The values of a range are rows");
    for (const Value& row : rows->Items()) {
        if (!row.IsArray()) throw DataError("A row of a range is a list");
        std::vector<std::string>& texts = range.values.emplace_back();
        for (const Value& cell : row.Items()) texts.push_back(TextOf(cell));
    }
    return range;
}

std::string ValueRange::ToJson() const {
    Value::Array rows;
    for (const std::vector<std::string>& row : values) {
        Value::Array cells;
        for (const std::string& cell : row) cells.emplace_back(cell);
        rows.emplace_back(std::move(cells));
    }
    return Value::Of({{"range", range}, {"values", Value(std::move(rows))}}).ToJson();
}

std::string Qorm_SpreadsheetResponce::StartCell() const {
    const std::string& range = valueRange.range;
    const size_t bang = range.find('!');
    const size_t from = bang == std::string::npos ? 0 : bang + 1;
    const size_t colon = range.find(':', from);
    return range.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
}

std::string Qorm_SpreadsheetResponce::EndCell() const {
    const std::string& range = valueRange.range;
    const size_t colon = range.find(':', range.find('!') == std::string::npos ? 0 : range.find('!'));
    return colon == std::string::npos ? std::string() : range.substr(colon + 1);
}

ValueRange Qorm_Cell::AddCellToBatchUpdate(const std::string& newValue) {
    value = newValue;
    ValueRange update(newValue);
    update.range = CellRef();
    return update;
}

std::string BatchRequestBody::ConvertToJson() const {
    Value::Array entries;
    for (const ValueRange& entry : data) {
        Value::Array rows;
        for (const std::vector<std::string>& row : entry.values)
            rows.emplace_back(Value::Array(row.begin(), row.end()));
        entries.push_back(Value::Of({{"range", entry.range}, {"values", Value(std::move(rows))}}));
    }
    const Value body =
        Value::Of({{"valueInputOption", static_cast<int>(valueInputOption)}, {"data", Value(std::move(entries))}});
    return ConvertStringNumbersToInt(body.ToJson());
}

std::string BatchRequestBody::ConvertStringNumbersToInt(const std::string& json) {
    Value body;
    try {
        body = Value::ParseJson(json);
    } catch (const std::exception&) {
        return json;
    }
    Value* entries = body.IsObject() ? body.Find("data") : nullptr;
    if (!entries || !entries->IsArray()) return json;
    for (Value& entry : entries->Items()) {
        Value* values = entry.IsObject() ? entry.Find("values") : nullptr;
        if (!values || !values->IsArray() || values->Items().size() != 1) continue;
        Value& row = values->Items()[0];
        if (!row.IsArray() || row.Items().size() != 1) continue;
        Value& cell = row.Items()[0];
        if (cell.IsString() && IsPlainNumber(cell.AsString()))
            cell = Value(static_cast<int64_t>(std::stoll(cell.AsString())));
    }
    return body.ToJson();
}

void BatchRequestBody::Send(const Qorm_Search& search,
                            std::function<void(bool success, const std::string& error)> callback) {
    for (ValueRange& entry : data) entry.range = search.worksheetName + "!" + entry.range;
    SpreadsheetManager::WriteBatch(search, ConvertToJson(), std::move(callback));
}

// The table

Qorm_Cell& QormSpreadSheet::operator[](const std::string& cellRef) {
    const auto found = Cells.find(cellRef);
    if (found == Cells.end()) throw std::out_of_range("The sheet has no cell " + cellRef);
    return found->second;
}

Qorm_Cell& QormSpreadSheet::At(const std::string& rowTitle, const std::string& columnTitle) {
    if (!columns.ContainsSecondaryKey(columnTitle)) throw std::out_of_range("No column titled " + columnTitle);
    if (!rows.ContainsSecondaryKey(rowTitle)) throw std::out_of_range("No row titled " + rowTitle);
    return (*this)[columns.PrimaryOf(columnTitle) + std::to_string(rows.PrimaryOf(rowTitle))];
}

void QormSpreadSheet::AddRow(const std::vector<std::string>& values, int startColumn, int row, int rowsCount,
                             const std::string& titleColumn, int titleRow) {
    const int titleColumnNumber = RavelstoneUtilities::NumberFromExcelColumn(titleColumn);
    for (size_t j = 0; j < values.size(); ++j) {
        const int columnNumber = startColumn + static_cast<int>(j);
        ParsingProgress.Raise(columnNumber, static_cast<int>(values.size()), row, rowsCount);
        const std::string letters = RavelstoneUtilities::ExcelColumnFromNumber(columnNumber);
        const std::string ref = letters + std::to_string(row);
        Qorm_Cell& cell = Cells[ref] = Qorm_Cell(values[j], letters, row);
        if (!rows.ContainsPrimaryKey(row)) rows.Add(row, {});
        if (!columns.ContainsPrimaryKey(letters)) columns.Add(letters, {});
        rows.GetValueFromPrimary(row).push_back(&cell);
        columns.GetValueFromPrimary(letters).push_back(&cell);
        // An empty cell titles nothing.
        if (letters == titleColumn && !cell.value.empty()) rows.LinkSecondaryKey(row, cell.value);
        if (row == titleRow && !cell.value.empty()) columns.LinkSecondaryKey(letters, cell.value);
        // A title that lies before the cell is known now; the others once the table is complete.
        if (titleRow <= row) {
            const auto title = Cells.find(letters + std::to_string(titleRow));
            if (title != Cells.end()) cell.columnId = title->second.value;
        }
        if (titleColumnNumber <= columnNumber) {
            const auto title = Cells.find(titleColumn + std::to_string(row));
            if (title != Cells.end()) cell.rowId = title->second.value;
        }
        if (titleRow > row || titleColumnNumber > columnNumber) _pendingTitles.push_back(&cell);
    }
}

void QormSpreadSheet::LinkTitles(const std::string& titleColumn, int titleRow) {
    for (Qorm_Cell* cell : std::exchange(_pendingTitles, {})) {
        const auto column = Cells.find(cell->column + std::to_string(titleRow));
        cell->columnId = column == Cells.end() ? std::string() : column->second.value;
        const auto row = Cells.find(titleColumn + std::to_string(cell->row));
        cell->rowId = row == Cells.end() ? std::string() : row->second.value;
    }
}

namespace {

struct Start {
    int column = 1;
    int row = 1;
};

Start StartOf(const Qorm_SpreadsheetResponce& answer) {
    const std::string cell = answer.StartCell();
    std::string letters;
    std::string digits;
    for (const char c : cell) {
        if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    Start start;
    if (!letters.empty()) start.column = RavelstoneUtilities::NumberFromExcelColumn(letters);
    if (!digits.empty() && digits.size() < 9) start.row = std::stoi(digits);
    return start;
}

}  // namespace

Routine QormSpreadSheet::Build(std::shared_ptr<QormSpreadSheet> sheet, Qorm_SpreadsheetResponce answer,
                               std::string titleColumn, int titleRow) {
    sheet->OnProgressChangedEvent.Raise("Load Remote Sheets", 0);
    co_await NextFrame();
    const Start start = StartOf(answer);
    sheet->OnProgressChangedEvent.Raise("Load Remote Sheets", 20);
    co_await NextFrame();
    const int rowsCount = static_cast<int>(answer.valueRange.values.size());
    size_t cells = 0;
    for (const std::vector<std::string>& values : answer.valueRange.values) cells += values.size();
    // Room for every cell at once, so that no frame has to move them all.
    sheet->Cells.reserve(cells);
    int row = start.row;
    for (std::vector<std::string>& values : answer.valueRange.values) {
        sheet->AddRow(values, start.column, row, rowsCount, titleColumn, titleRow);
        std::vector<std::string>().swap(values);
        ++row;
        co_await NextFrame();
    }
    sheet->OnProgressChangedEvent.Raise("Load Remote Sheets", 80);
    co_await NextFrame();
    sheet->LinkTitles(titleColumn, titleRow);
    sheet->IsReady = true;
    sheet->OnReadyEvent.Raise();
    co_await NextFrame();
}

void QormSpreadSheet::CreateSheetAsync(Qorm_SpreadsheetResponce answer, std::string titleColumn, int titleRow) {
    Task::Create(Build(shared_from_this(), std::move(answer), std::move(titleColumn), titleRow));
}

void QormSpreadSheet::CreateSheet(const Qorm_SpreadsheetResponce& answer, const std::string& titleColumn,
                                  int titleRow) {
    const Start start = StartOf(answer);
    const int rowsCount = static_cast<int>(answer.valueRange.values.size());
    int row = start.row;
    for (const std::vector<std::string>& values : answer.valueRange.values)
        AddRow(values, start.column, row++, rowsCount, titleColumn, titleRow);
    LinkTitles(titleColumn, titleRow);
    IsReady = true;
    OnReadyEvent.Raise();
}

// The token

void GoogleAuthrisationHelper::CheckForRefreshTokenAsync(const Done& done) {
    Console::Info("Refreshing Token");
    RefreshOnce([done](bool success, const std::string& error) {
        if (success) return done(true, "");
        Console::Info("Refreshing Token Repeat");
        RefreshOnce(done);
        (void)error;
    });
}

Routine GoogleAuthrisationHelper::CheckForRefreshToken() {
    const RavelstoneConfig* config = SpreadsheetManager::Config();
    if (!config || !RefreshDue()) co_return;
    Console::Info("Refreshing Token");
    auto response = std::make_shared<HttpResponse>();
    co_await SendAndWait(RefreshRequest(*config), response);
    if (!Failed(*response) && StoreToken(response->body)) {
        Console::Info("Refreshing Token Success");
    } else {
        Console::Warning("Refreshing Token Failed");
    }
}

// The client

RavelstoneConfig* SpreadsheetManager::Config() {
    std::optional<RavelstoneConfig>& held = state->config;
    if (held) return &*held;
    const std::optional<std::string> text = Resources::Read(ResourceKind::Config, "Qorm_Config");
    if (!text) return nullptr;
    RavelstoneConfig read;
    try {
        read = FromJson<RavelstoneConfig>(*text);
    } catch (const std::exception& error) {
        Console::Warning("Qorm_Config cannot be read: {}", error.what());
        return nullptr;
    }
    // The secrets are deployment settings; the configuration holds placeholders.
    RavelstoneConfig& config = held.emplace(std::move(read));
    config.CLIENT_ID = Settings::Get("sheets.client-id", config.CLIENT_ID);
    config.CLIENT_SECRET = Settings::Get("sheets.client-secret", config.CLIENT_SECRET);
    config.gdr.refresh_token = Settings::Get("sheets.refresh-token", config.gdr.refresh_token);
    config.gdr.nextRefreshTime = {};
    return &config;
}

void SpreadsheetManager::Reset() { state->config.reset(); }

std::string SpreadsheetManager::SpreadsheetUrl(const std::string& sheetId) {
    const RavelstoneConfig* config = Config();
    return Host(config ? config->API_HOST : std::string()) + "/v4/spreadsheets/" + RavelstoneUtilities::Escape(sheetId);
}

std::string SpreadsheetManager::TokenUrl() {
    const RavelstoneConfig* config = Config();
    return Host(config ? config->AUTH_HOST : std::string()) + "/oauth2/v4/token";
}

void SpreadsheetManager::ReadAsync(const Qorm_Search& search, const Progress& progressChanged,
                                   const ReadDone& complete) {
    Console::Info("Qorm ReadAsync: sheetId: {} worksheetName: {}", search.sheetId, search.worksheetName);
    GoogleAuthrisationHelper::CheckForRefreshTokenAsync([search, progressChanged, complete](bool, const std::string&) {
        const std::string url =
            SpreadsheetUrl(search.sheetId) + "/values/" + RavelstoneUtilities::Escape(search.Range());
        Http::Send(
            Authorized(HttpMethod::GET, url),
            Http::Handler(Liveness::Forever(), [search, progressChanged, complete](const HttpResponse& response) {
                if (Failed(response)) return complete(false, ErrorOf(response), nullptr);
                Qorm_SpreadsheetResponce answer;
                try {
                    answer.valueRange = ValueRange::FromJson(response.body);
                } catch (const std::exception& error) {
                    return complete(false, error.what(), nullptr);
                }
                auto sheet = std::make_shared<QormSpreadSheet>();
                if (progressChanged) sheet->OnProgressChangedEvent.Add(progressChanged);
                // The table owns this handler, and the handler only a weak hold on the table.
                std::weak_ptr<QormSpreadSheet> weak = sheet;
                sheet->OnReadyEvent.Add([weak, complete] {
                    if (const SheetPtr built = weak.lock()) complete(true, "", built);
                });
                sheet->CreateSheetAsync(std::move(answer), search.titleColumn, search.titleRow);
            }));
    });
}

void SpreadsheetManager::Read(const Qorm_Search& search, ReadDone callback) {
    Task::Create(ReadRoutine(search, std::move(callback)));
}

void SpreadsheetManager::WriteBatch(const Qorm_Search& search, std::string json, Done callback) {
    Task::Create(SendRoutine(
        JsonRequest(HttpMethod::POST, SpreadsheetUrl(search.sheetId) + "/values:batchUpdate", std::move(json)),
        std::move(callback)));
}

void SpreadsheetManager::Write(const Qorm_Search& search, const ValueRange& values, Done callback) {
    const std::string url = SpreadsheetUrl(search.sheetId) + "/values/" + RavelstoneUtilities::Escape(search.Range()) +
                            "?valueInputOption=USER_ENTERED";
    Task::Create(SendRoutine(JsonRequest(HttpMethod::PUT, url, values.ToJson()), std::move(callback)));
}

void SpreadsheetManager::Write(const Qorm_Search& search, const std::string& text, Done callback) {
    Write(search, ValueRange(text), std::move(callback));
}

void SpreadsheetManager::Append(const Qorm_Search& search, const ValueRange& values, Done callback) {
    const std::string url = SpreadsheetUrl(search.sheetId) + "/values/" +
                            RavelstoneUtilities::Escape(search.worksheetName + "!" + search.startCell) +
                            ":append?valueInputOption=USER_ENTERED";
    Task::Create(SendRoutine(JsonRequest(HttpMethod::POST, url, values.ToJson()), std::move(callback)));
}

}  // namespace hv::Ravelstone

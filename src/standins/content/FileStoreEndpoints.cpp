/*
 * Keeps files as rows of one database table and answers a small drive-like HTTP interface over
 * them. A client first gets a token from the token endpoint, which each file route then asks for.
 * An upload creates a row with its content and returns the id; a later metadata request gives it a
 * name and a folder, under which the listing finds it. Content is replaced by a separate route
 * that leaves name and folder alone.
 */
#include <regex>
#include "standins/content/ContentEndpoints.hpp"

#include "platform/core/Settings.hpp"
#include "platform/records/Value.hpp"
#include "standins/Endpoints.hpp"
#include "standins/TokenGrant.hpp"

namespace hv::standins {
namespace {

// "drive" must match the name given to `AddTokenEndpoint` and to the upload gates, or granted
// tokens would not be recognised.
bool Authorized(Database& database, const ServerRequest& request) {
    return HasGrantedToken(database, "drive", request);
}

ServerAnswer Unauthorized() { return {401, R"({"error": {"code": 401, "message": "Invalid Credentials"}})"}; }

// Reads the row by position, so the query must select the id first and the name second.
Value FileRecord(const Database::Row& row) {
    return Value::Of({{"id", row[0]}, {"name", row[1]}, {"mimeType", "application/json"}, {"trashed", false}});
}

/// The folder of "'<id>' in parents and trashed = false", with \' and \\ undone.
std::optional<std::string> ParentOf(const std::string& q) {
    static const std::regex pattern(R"(^'((?:[^'\\]|\\.)*)' in parents( and trashed = false)?$)");
    std::smatch match;
    if (!std::regex_match(q, match, pattern)) return std::nullopt;
    std::string id;
    const std::string quoted = match[1];
    for (std::size_t i = 0; i < quoted.size(); ++i)
        id += quoted[i] == '\\' && i + 1 < quoted.size() ? quoted[++i] : quoted[i];
    return id;
}

}  // namespace

/// The testers' file store: tokens for the refresh token that the setting `files.refresh-token` names, files in
/// folders, listed a page at a time, read, uploaded and replaced.
void AddFileStoreEndpoints(Router& router, ServerState& state) {
    Database& database = state.database;
    // The upload inserts without naming columns, so its values must follow this order: id, name,
    // parent, content.
    database.Run("CREATE TABLE IF NOT EXISTS drive_files (id TEXT PRIMARY KEY, name TEXT, parent TEXT, content TEXT)");

    AddTokenEndpoint(router, database, "/oauth2/v4/token", "drive",
                     [] { return Settings::Get("files.refresh-token"); });

    router.Add(HttpMethod::GET, "/drive/v3/files", [&database](const ServerRequest& request) -> ServerAnswer {
        if (!Authorized(database, request)) return Unauthorized();
        const std::string* q = request.query.Find("q");
        const std::optional<std::string> parent = q ? ParentOf(*q) : std::nullopt;
        if (!parent) return {400, R"({"error": {"code": 400, "message": "Invalid Value: q"}})"};
        const std::string* size = request.query.Find("pageSize");
        const std::string* token = request.query.Find("pageToken");
        // `atoi` gives 0 for text that is no number, which becomes a page of one file here and an
        // offset of 0 below.
        const int pageSize = size ? std::max(1, std::atoi(size->c_str())) : 100;
        const int offset = token ? std::max(0, std::atoi(token->c_str())) : 0;
        // Asks for one row more than the page holds, to learn whether another page follows without
        // counting. With a page size of 100 and offset 0, 101 rows mean that the token "100" is
        // returned and the last row is left for the next page. Ordering by rowid keeps the offsets
        // steady, as updates do not move a row and new files come at the end.
        const std::vector<Database::Row> rows =
            database.Run("SELECT id, name FROM drive_files WHERE parent = ? ORDER BY rowid LIMIT ? OFFSET ?",
                         {*parent, pageSize + 1, offset});
        Value::Array files;
        for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < pageSize; ++i)
            files.push_back(FileRecord(rows[i]));
        const Value listed(std::move(files));
        if (static_cast<int>(rows.size()) > pageSize) {
            return {.body =
                        Value::Of({{"nextPageToken", std::to_string(offset + pageSize)}, {"files", listed}}).ToJson()};
        }
        return {.body = Value::Of({{"files", listed}}).ToJson()};
    });

    router.Add(HttpMethod::GET, "/drive/v3/files/", [&database](const ServerRequest& request) -> ServerAnswer {
        if (!Authorized(database, request)) return Unauthorized();
        const std::string id = request.path.substr(std::string("/drive/v3/files/").size());
        const Value content = database.One("SELECT content FROM drive_files WHERE id = ?", {id});
        if (content.IsNull()) return {404, R"({"error": {"code": 404, "message": "File not found"}})"};
        return {200, content.AsString(), "application/octet-stream"};
    });

    // The gate judges the token from the request's header; the handler checks it again before it
    // writes.
    router.Add(
        HttpMethod::POST, "/upload/drive/v3/files",
        [&database](const ServerRequest& request) -> ServerAnswer {
            if (!Authorized(database, request)) return Unauthorized();
            const int count = database.One("SELECT COUNT(*) FROM drive_files").AsInt();
            // Numbered from the rows present: with two files stored, the next is "file-3". This
            // relies on rows not being deleted, which no route here does.
            const std::string id = "file-" + std::to_string(count + 1);
            database.Run("INSERT INTO drive_files VALUES (?, ?, ?, ?)", {id, "Untitled", "", request.body});
            return {.body = Value::Of({{"id", id}, {"name", "Untitled"}}).ToJson()};
        },
        LongestBody::File, GrantedTokenGate(database, "drive", Unauthorized()));

    router.Add(
        HttpMethod::PATCH, "/upload/drive/v3/files/",
        [&database](const ServerRequest& request) -> ServerAnswer {
            if (!Authorized(database, request)) return Unauthorized();
            const std::string id = request.path.substr(std::string("/upload/drive/v3/files/").size());
            // An UPDATE that matches no row is no error in SQL, so an unknown id has to be caught
            // first to be answered with 404.
            if (database.One("SELECT id FROM drive_files WHERE id = ?", {id}).IsNull())
                return {404, R"({"error": "not found"})"};
            database.Run("UPDATE drive_files SET content = ? WHERE id = ?", {request.body, id});
            return {.body = Value::Of({{"id", id}}).ToJson()};
        },
        LongestBody::File, GrantedTokenGate(database, "drive", Unauthorized()));

    // Changes metadata only. The name comes from the JSON body and is ignored unless it is a
    // string; the folder comes from the query. Either may be absent, and what is absent stays as
    // it was.
    router.Add(HttpMethod::PATCH, "/drive/v3/files/", [&database](const ServerRequest& request) -> ServerAnswer {
        if (!Authorized(database, request)) return Unauthorized();
        const std::string id = request.path.substr(std::string("/drive/v3/files/").size());
        if (database.One("SELECT id FROM drive_files WHERE id = ?", {id}).IsNull())
            return {404, R"({"error": "not found"})"};
        const Value meta = Value::ParseJson(request.body);
        if (const Value* name = meta.Find("name"); name && name->IsString())
            database.Run("UPDATE drive_files SET name = ? WHERE id = ?", {name->AsString(), id});
        // A file has one parent column, so the folder named here replaces the earlier one instead
        // of joining it.
        if (const std::string* parent = request.query.Find("addParents"))
            database.Run("UPDATE drive_files SET parent = ? WHERE id = ?", {*parent, id});
        return {.body = Value::Of({{"id", id}}).ToJson()};
    });
}

}  // namespace hv::standins

#include "standins/TokenGrant.hpp"

#include <algorithm>

#include "platform/records/Value.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/Endpoints.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins {
namespace {

constexpr int TokenSeconds = 3600;
/// How long past its time a token still counts: the client renews it once its own clock says it has run out, so a
/// request that leaves just before that must not be refused on its way.
constexpr int LateSeconds = 60;
constexpr size_t TokenBytes = 24;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

std::string FormField(const std::string& form, const std::string& name) {
    for (std::size_t at = 0; at <= form.size();) {
        const std::size_t end = std::min(form.find('&', at), form.size());
        const std::string_view pair = std::string_view(form).substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && Decoded(pair.substr(0, equals)) == name)
            return Decoded(pair.substr(equals + 1));
        at = end + 1;
    }
    return {};
}

void AddTokenEndpoint(Router& router, Database& database, std::string path, std::string prefix,
                      std::function<std::string()> acceptedRefreshToken) {
    // The counted tokens of older servers could be guessed and never ran out: they count no more.
    database.Run("DROP TABLE IF EXISTS granted_tokens");
    database.Run("CREATE TABLE IF NOT EXISTS access_tokens (hash TEXT PRIMARY KEY, prefix TEXT, expires INTEGER)");
    if (database.HasColumn("access_tokens", "token")) {
        // An earlier server kept its tokens as they are. In the transaction that makes the servers' tables, so that
        // a folder is hashed whole or not at all, and once: what it holds from then on is named a hash.
        database.Run("ALTER TABLE access_tokens RENAME COLUMN token TO hash");
        for (const auto& row : database.Run("SELECT hash FROM access_tokens"))
            database.Run("UPDATE access_tokens SET hash = ? WHERE hash = ?", {HashOf(row[0].AsString()), row[0]});
    }
    router.Add(
        HttpMethod::POST, std::move(path),
        [&database, prefix = std::move(prefix),
         accepted = std::move(acceptedRefreshToken)](const ServerRequest& request) -> ServerAnswer {
            // The credentials are compared, never stored or written out.
            const std::string expected = accepted();
            if (FormField(request.body, "grant_type") != "refresh_token" || expected.empty() ||
                FormField(request.body, "refresh_token") != expected) {
                return {400, R"({"error": "invalid_grant"})"};
            }
            const int64_t now = ServerState::Now();
            database.Run("DELETE FROM access_tokens WHERE expires < ?", {now - LateSeconds});
            const std::string token = prefix + "-" + crypto::ToHex(crypto::SecureRandomBytes(TokenBytes));
            database.Run("INSERT INTO access_tokens VALUES (?, ?, ?)", {HashOf(token), prefix, now + TokenSeconds});
            return {.body = Value::Of({{"access_token", token}, {"expires_in", TokenSeconds}, {"token_type", "Bearer"}})
                                .ToJson()};
        },
        LongestBody::Record, {}, Router::Answers::CarryCredentials);
}

bool HasGrantedToken(Database& database, const std::string& prefix, const ServerRequest& request) {
    const std::string* authorization = request.headers.Find("Authorization");
    if (!authorization || !authorization->starts_with("Bearer ")) return false;
    return !database
                .One("SELECT 1 FROM access_tokens WHERE hash = ? AND prefix = ? AND expires >= ?",
                     {HashOf(authorization->substr(7)), prefix, ServerState::Now() - LateSeconds})
                .IsNull();
}

Router::Gate GrantedTokenGate(Database& database, std::string prefix, ServerAnswer refusal) {
    return [&database, prefix = std::move(prefix),
            refusal = std::move(refusal)](const ServerRequest& header) -> std::optional<ServerAnswer> {
        bool isGranted = false;
        database.Reading([&] { isGranted = HasGrantedToken(database, prefix, header); });
        return isGranted ? std::nullopt : std::optional(refusal);
    };
}

}  // namespace hv::standins

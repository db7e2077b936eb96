/*
 * Looks up promo codes for a signed-in account and records their use through one route. The token
 * is resolved first, then the body is checked, the code is matched against a fixed table, and the
 * account's stored use is read. A request without "use" set to true only previews the reward; a
 * row for the account and code marks a redemption.
 */
#include <algorithm>
#include "standins/account/AccountEndpoints.hpp"

#include "platform/core/Strings.hpp"
#include "standins/Endpoints.hpp"
#include "standins/account/AccountTokens.hpp"
#include "standins/account/ServiceRequests.hpp"

namespace hv::standins {
namespace {

// Codes are kept in upper case, since the sent one is raised before the comparison; `rewards` is
// JSON text, parsed for each answer.
struct PromoCode {
    const char* code;
    const char* rewards;
    bool expired;
};
constexpr PromoCode PromoCodes[] = {
    {"HALVANE100", R"({"coins":100})", false},
    {"BONVOYAGE", R"({"coins":250,"lives":3})", false},
    {"LASTSUMMER", R"({"coins":50})", true},
};

}  // namespace

/// The promo-code service of the same maker.
void AddPromoCodeEndpoints(Router& router, ServerState& state) {
    Database& db = state.database;
    auto tokens = std::make_shared<AccountTokens>(db, state.secrets);
    db.Run("CREATE TABLE IF NOT EXISTS cid_promo_uses (id INTEGER, code TEXT, used INTEGER, PRIMARY KEY (id, code))");
    router.Add(HttpMethod::POST, ServicesPath + "promo/code",
               [&db, tokens](const ServerRequest& received) -> ServerAnswer {
                   std::string token;
                   for (const auto& [name, value] : received.headers) {
                       // Header names are compared without regard to case, and "Token " is six
                       // characters long: "Token abc" gives "abc".
                       if (ToLowerAscii(name) == "authorization" && value.starts_with("Token "))
                           token = value.substr(6);
                   }
                   const std::optional<AccountTokens::Held> held = tokens->Find(token);
                   if (!held) return ServiceError(1002, "Unauthorized");
                   const int64_t id = held->account;
                   const Value request = BodyOf(received);
                   if (!request.IsObject() || !request["code"].IsString()) return ServiceError(400, "Invalid input");
                   const std::string code = ToUpperAscii(request["code"].AsString());
                   const auto found =
                       std::ranges::find_if(PromoCodes, [&](const PromoCode& promo) { return promo.code == code; });
                   if (found == std::end(PromoCodes)) return ServiceError(1000, "Invalid code");
                   if (found->expired) return ServiceError(1003, "The code has expired");
                   const Value used = db.One("SELECT used FROM cid_promo_uses WHERE id = ? AND code = ?", {id, code});
                   // `used` was read before this insert, so the redeeming answer carries no
                   // "used", while a later one brings the time of the first use.
                   if (used.IsNull() && request["use"].IsBool() && request["use"].AsBool())
                       db.Run("INSERT INTO cid_promo_uses VALUES (?, ?, ?)", {id, code, ServerState::Now()});
                   Value answer = Value::Object{};
                   answer.Members().push_back({"reward", Value::ParseJson(found->rewards)});
                   if (!used.IsNull()) answer.Members().push_back({"used", used});
                   return {.body = answer.ToJson()};
               });
}

}  // namespace hv::standins
